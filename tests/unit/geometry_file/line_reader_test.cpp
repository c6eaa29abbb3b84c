#include "geometry_file/line_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text_in_pieces.h"

namespace quillon::geometry_file {
namespace {

std::vector<std::string> AllLines(LineReader& lines) {
    std::vector<std::string> all;
    while (const std::optional<std::string_view> line = lines.Next()) {
        all.emplace_back(*line);
        EXPECT_EQ(lines.Number(), static_cast<int>(all.size()));
    }
    return all;
}

// Lines come out whole however the text is cut into reads: across the ends of reads, longer
// than the reader's buffer, with either line end, and a last line without one.
TEST(LineReader, GivesEveryLineWholeHoweverTheTextArrives) {
    const std::string longLine(3'000'000, 'x');
    std::string many;
    std::vector<std::string> manyLines;
    for (int i = 0; i < 200'000; ++i) {
        manyLines.push_back(std::to_string(i * 7919));
        many += manyLines.back() + (i % 2 == 0 ? "\r\n" : "\n");
    }
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"cr only\r", {"cr only"}},
        {"short\n" + longLine + "\r\nafter", {"short", longLine, "after"}},
        {many, manyLines},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, c.Text.size() + 1}) {
            if (piece == 1 && c.Text.size() > 100'000) {
                continue;  // a byte a read only where that stays quick
            }
            SCOPED_TRACE(c.Text.substr(0, 20) + " in pieces of " + std::to_string(piece));
            LineReader lines(InPieces(c.Text, piece));
            EXPECT_EQ(AllLines(lines), c.Lines);
            EXPECT_FALSE(lines.Failed());
        }
    }
}

// A read that fails ends the lines, and says so, unlike the end of the text.
TEST(LineReader, TellsAFailedReadFromTheEnd) {
    int reads = 0;
    LineReader lines([&reads](char* into, std::size_t) -> std::optional<std::size_t> {
        if (reads++ > 0) {
            return std::nullopt;
        }
        std::memcpy(into, "one\ntw", 6);
        return 6;
    });
    EXPECT_EQ(lines.Next(), "one");
    EXPECT_EQ(lines.Next(), std::nullopt);
    EXPECT_TRUE(lines.Failed());
}

}  // namespace
}  // namespace quillon::geometry_file
