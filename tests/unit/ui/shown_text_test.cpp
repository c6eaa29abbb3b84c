#include "ui/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::ui {
namespace {

TEST(ShownTextTest, ShowsEveryByteThatIsNoUtf8AsALetterOfItsCodePage) {
    struct Case {
        std::string Bytes;
        std::string Shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Hall\xE9", "Hall\xC3\xA9"},
        {"Hall\xC3\xA9", "Hall\xC3\xA9"},                          // UTF-8 shows as it is
        {"str. \xE2ntre \xC3\xA9", "str. \xC3\xA2ntre \xC3\xA9"},  // both in one text
        // 0x80 to 0x9F: euro, a byte the code page leaves unused, capital Y diaeresis.
        {"\x80\x81\x9F", "\xE2\x82\xAC\xEF\xBF\xBD\xC5\xB8"},
        // A cut-off sequence and an overlong form are bytes of their own.
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Bytes));
        EXPECT_EQ(ShownText(c.Bytes), c.Shown);
    }
}

// An edit of the shown text keeps the bytes of every character the person left alone; what
// comes back always shows as the edit.
TEST(EditedBytesTest, KeepsTheBytesOfTheCharactersNotChanged) {
    struct Case {
        std::string Bytes;
        std::string Edited;
        std::string Expected;
    };
    const Case cases[] = {
        // Typed at the end, in the middle, at the start.
        {"Hall\xE9", "Hall\xC3\xA9!", "Hall\xE9!"},
        {"\xE9t\xE9", "\xC3\xA9xt\xC3\xA9", "\xE9xt\xE9"},
        {"5\x80", "15\xE2\x82\xAC", "15\x80"},
        // A typed letter that is no ASCII is UTF-8.
        {"\xE9", "\xC3\xA9\xC4\x83", "\xE9\xC4\x83"},
        // Erased and replaced characters.
        {"Hall\xE9", "Hall", "Hall"},
        {"a\xE9"
         "b",
         "ab", "ab"},
        {"Hall\xE9", "Halle", "Halle"},
        {"\xE9\xE9", "xyz", "xyz"},
        // The same text gives the same bytes.
        {"Hall\xE9", "Hall\xC3\xA9", "Hall\xE9"},
        // A text of UTF-8 only is the edit itself.
        {"Hall\xC3\xA9", "Hall\xC3\xA9!", "Hall\xC3\xA9!"},
        // Kept bytes that would run together into another character when what stood between
        // them is erased: the one before the gap is taken from the edit.
        {"\xC3x\xA9", "\xC3\x83\xC2\xA9", "\xC3\x83\xA9"},
        {"\xC2x\x85", "\xC3\x82\xE2\x80\xA6", "\xC3\x82\x85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Bytes) + " to " + testing::PrintToString(c.Edited));
        const std::string bytes = EditedBytes(c.Bytes, c.Edited);
        EXPECT_EQ(bytes, c.Expected);
        EXPECT_EQ(ShownText(bytes), c.Edited);
    }
}

}  // namespace
}  // namespace quillon::ui
