#include "geometry_file/text_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::geometry_file {
namespace {

constexpr std::size_t Buffer = std::size_t{1} << 20;

// Every piece the sink was handed, in order.
struct Pieces {
    std::vector<std::string> Taken;
    int RefuseAt = -1;  // the index of the piece the sink refuses
    TextSink Sink() {
        return [this](std::string_view piece) {
            if (static_cast<int>(Taken.size()) == RefuseAt) {
                return false;
            }
            Taken.emplace_back(piece);
            return true;
        };
    }
    std::string Joined() const {
        std::string all;
        for (const std::string& piece : Taken) {
            all += piece;
        }
        return all;
    }
};

// Lines of fields and padded columns, many more than the buffer holds, and one text longer than
// the buffer: the pieces join to the same text, and none but that text is longer than the
// buffer, so the memory taken does not grow with the file.
TEST(TextOut, HandsOnTheTextInPiecesNoLargerThanItsBuffer) {
    Pieces pieces;
    const TextSink sink = pieces.Sink();
    TextOut out(sink);
    std::string expected;
    for (int i = 0; i < 60'000; ++i) {
        out << IntegerField{i, 6};
        out.PadToColumn(12);
        out << model::FileRealChars(static_cast<float>(i) / 8) << "  " << IntegerField{-i, 1};
        out.EndLine();
        std::string number = std::to_string(i);
        std::string line = std::string(6 - std::min<std::size_t>(6, number.size()), ' ') + number;
        line.resize(11, ' ');
        expected += line + model::FileRealText(static_cast<float>(i) / 8) + "  " +
                    std::to_string(-i) + "\r\n";
    }
    const std::string huge(Buffer + 10, 'h');
    out << "x";
    out << huge;
    // A column counts from the line's start, also where the buffer was handed on in between.
    out.PadToColumn(Buffer + 20);
    out.Line("y");
    expected += "x" + huge + std::string(8, ' ') + "y\r\n";
    ASSERT_TRUE(out.Finish());

    EXPECT_EQ(pieces.Joined(), expected);
    EXPECT_GT(pieces.Taken.size(), 2u);
    for (const std::string& piece : pieces.Taken) {
        EXPECT_TRUE(piece.size() <= Buffer || piece == huge) << piece.size();
    }
}

// A sink that fails (a full disk) ends the text: nothing more is handed on, and the end says so.
TEST(TextOut, ARefusedPieceFailsTheWholeText) {
    for (const int refused : {0, 1}) {
        Pieces pieces;
        pieces.RefuseAt = refused;
        const TextSink sink = pieces.Sink();
        TextOut out(sink);
        for (int i = 0; i < 3 * static_cast<int>(Buffer / 10); ++i) {
            out.Line("123456789");  // ten bytes a line, so three buffers' worth
        }
        EXPECT_FALSE(out.Finish()) << refused;
        EXPECT_EQ(pieces.Taken.size(), static_cast<std::size_t>(refused));
    }
}

}  // namespace
}  // namespace quillon::geometry_file
