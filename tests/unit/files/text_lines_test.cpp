#include "files/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/unit/support/scratch_folder.h"

namespace quillon::files {
namespace {

// Every line found, whole, after finding in slices of `slice` bytes.
std::vector<std::string> AllLines(TextLines& lines, std::size_t slice) {
    while (lines.FindMore(slice)) {
    }
    std::vector<std::string> all;
    for (std::size_t line = 0; line < lines.Count(); ++line) {
        all.push_back(lines.Line(line, 0, std::string::npos));
    }
    return all;
}

// The lines of a file of that content, none found yet.
TextLines LinesOf(const test::ScratchFolder& folder, std::string_view content) {
    test::Put(folder / "text.dat", content);
    std::optional<TextLines> lines = TextLines::Open(folder / "text.dat");
    EXPECT_TRUE(lines);
    return std::move(lines).value();
}

TEST(TextLines, FindsLinesWithEitherLineEndInAnySlices) {
    struct Case {
        std::string Content;
        std::vector<std::string> Lines;
        std::size_t Longest;
    };
    const std::vector<Case> cases = {
        {"", {}, 0},
        {"\n", {""}, 0},
        {"one\ntwo\n", {"one", "two"}, 3},
        {"no final end", {"no final end"}, 12},
        {"crlf\r\nlines\r\n", {"crlf", "lines"}, 6},
        {"crlf\r\nlast", {"crlf", "last"}, 5},
        {"\r\n\r\n", {"", ""}, 1},
        // A CR alone is no line end, nor is one at the end of the file.
        {"a\rb\nend\r", {"a\rb", "end\r"}, 4},
        {std::string(70000, 'x') + "\r\nshort", {std::string(70000, 'x'), "short"}, 70001},
    };
    const test::ScratchFolder folder;
    for (const Case& c : cases) {
        for (const std::size_t slice : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            TextLines lines = LinesOf(folder, c.Content);
            EXPECT_EQ(AllLines(lines, slice), c.Lines)
                << '"' << c.Content.substr(0, 20) << "\" in slices of " << slice;
            EXPECT_EQ(lines.Longest(), c.Longest);
        }
    }
}

TEST(TextLines, ReadsAPartOfALineAndNothingPastTheLinesFound) {
    const test::ScratchFolder folder;
    TextLines lines = LinesOf(folder, "0123456789\r\nsecond\r\nthird");
    EXPECT_TRUE(lines.FindMore(14));
    EXPECT_EQ(lines.Count(), 1u);
    EXPECT_EQ(lines.Line(1, 0, 10), "");
    EXPECT_EQ(lines.Line(0, 3, 4), "3456");
    // A window that reaches the line's end leaves its CR out; one that stops before keeps all.
    EXPECT_EQ(lines.Line(0, 8, 10), "89");
    EXPECT_EQ(lines.Line(0, 10, 10), "");
    EXPECT_EQ(lines.Line(0, 20, 10), "");
    EXPECT_FALSE(lines.FindMore(100));
    EXPECT_TRUE(lines.AllFound());
    EXPECT_EQ(lines.Count(), 3u);
    EXPECT_EQ(lines.Line(2, 1, 100), "hird");
}

TEST(TextLines, GivesTheTextBetweenTwoPlacesWithEachLineEndAsOneLf) {
    using Place = TextLines::Place;
    constexpr std::size_t End = std::string::npos;
    struct Case {
        std::string Content;
        Place From;
        Place To;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {"alpha beta\r\ngamma\r\n", {0, 6}, {0, 10}, "beta"},
        {"alpha beta\r\ngamma\r\n", {1, 2}, {0, 6}, "beta\nga"},
        {"alpha beta\r\ngamma\r\n", {0, 0}, {2, 0}, "alpha beta\ngamma\n"},
        // A place past a line's end, even past its CR, is its end.
        {"alpha beta\r\ngamma\r\n", {0, End}, {1, End}, "\ngamma"},
        {"alpha beta\r\ngamma\r\n", {0, 10}, {0, 11}, ""},
        {"a\rb\nend\r", {0, 0}, {End, 0}, "a\rb\nend\r"},
        {"one\ntwo", {0, 1}, {1, End}, "ne\ntwo"},
        {"\r\n\r\n", {0, 0}, {2, 0}, "\n\n"},
        {"", {0, 0}, {1, 0}, ""},
    };
    const test::ScratchFolder folder;
    for (const Case& c : cases) {
        TextLines lines = LinesOf(folder, c.Content);
        AllLines(lines, 1 << 20);
        EXPECT_EQ(lines.Text(c.From, c.To, 100), c.Text) << '"' << c.Content << '"';
    }
}

TEST(TextLines, GivesNoTextLargerThanTheLimitAndOnlyWhatWasFound) {
    const test::ScratchFolder folder;
    TextLines lines = LinesOf(folder, "0123456789\r\nsecond\r\nthird");
    EXPECT_TRUE(lines.FindMore(14));
    // Up to the end of the lines found, not of the file.
    EXPECT_EQ(lines.Text({0, 2}, {9, 0}, 10), "23456789\n");
    EXPECT_EQ(lines.Text({0, 2}, {9, 0}, 9), std::nullopt);
    EXPECT_FALSE(lines.FindMore(100));
    EXPECT_EQ(lines.Text({0, 0}, {3, 0}, 30), "0123456789\nsecond\nthird");
}

// Lines of every kind, many and long enough that most are found again from a line start kept
// lines or kilobytes before them.
TEST(TextLines, FindsEveryLineAndTextFarFromTheLineStartsItKeeps) {
    std::string content;
    std::vector<std::string> expected;
    for (int line = 0; line < 700; ++line) {
        const std::size_t length = line % 97 == 5 ? 9000 : line % 13 == 1 ? 700 : line % 4;
        expected.emplace_back(length, static_cast<char>('a' + line % 26));
        content += expected.back() + (line % 3 == 0 ? "\r\n" : "\n");
    }
    content += "last";
    expected.emplace_back("last");
    // The text up to a place, each line end as one LF, the last line without one.
    std::string joined;
    for (const std::string& line : expected) {
        joined += line + "\n";
    }
    joined.pop_back();
    const auto offset = [&](std::size_t line, std::size_t column) {
        std::size_t at = 0;
        for (std::size_t before = 0; before < line && before < expected.size(); ++before) {
            at += expected[before].size() + 1;
        }
        return line < expected.size() ? at + std::min(column, expected[line].size())
                                      : joined.size();
    };
    const test::ScratchFolder folder;
    for (const std::size_t slice : {std::size_t{7}, std::size_t{1} << 20}) {
        TextLines lines = LinesOf(folder, content);
        EXPECT_EQ(AllLines(lines, slice), expected) << "in slices of " << slice;
        EXPECT_EQ(lines.Longest(), 9001u);
        EXPECT_EQ(lines.Line(638, 3, 2), expected[638].substr(3, 2));
        for (const auto& [from, to] :
             {std::pair<std::size_t, std::size_t>{1, 699}, {63, 65}, {102, 300}, {450, 701}}) {
            const std::size_t start = offset(from, 1);
            const std::size_t end = offset(to, 2);
            EXPECT_EQ(lines.Text({from, 1}, {to, 2}, content.size()),
                      joined.substr(start, end - start))
                << from << " to " << to;
        }
    }
}

// A file of nothing but line ends costs the index a fraction of its own bytes.
TEST(TextLines, TheIndexHoldsLessThanHalfTheFileForAnyLines) {
    const test::ScratchFolder folder;
    for (const std::string& content : {std::string(1000000, '\n'), std::string(2000000, 'x'), [] {
                                           std::string longLines;
                                           for (int line = 0; line < 1000; ++line) {
                                               longLines += std::string(5000, 'x') + '\n';
                                           }
                                           return longLines;
                                       }()}) {
        TextLines lines = LinesOf(folder, content);
        while (lines.FindMore(1 << 20)) {
        }
        EXPECT_LE(lines.IndexBytes(), content.size() / 2 + 4096) << lines.Count() << " lines";
    }
}

TEST(TextLines, AFileThatShrinksOrIsNoRegularFileGivesNoLinesAndNoFault) {
    const test::ScratchFolder folder;
    TextLines lines = LinesOf(folder, "first line\nsecond line\nthird line\n");
    EXPECT_FALSE(lines.FindMore(1000));
    test::Put(folder / "text.dat", "first");
    EXPECT_EQ(lines.Line(0, 0, 100), "first");
    EXPECT_EQ(lines.Line(1, 0, 100), "");
    EXPECT_EQ(lines.Line(2, 0, 100), "");

    for (const auto& other : folder.NotRegularFiles()) {
        EXPECT_FALSE(TextLines::Open(other)) << other;
    }
}

}  // namespace
}  // namespace quillon::files
