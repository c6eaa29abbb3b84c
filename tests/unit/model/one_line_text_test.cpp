#include "model/one_line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::model {
namespace {

TEST(OneLineTextTest, EveryControlCharacterBecomesOneBlank) {
    struct Case {
        std::string Text;
        std::string Expected;
    };
    const Case cases[] = {
        {"My Problem", "My Problem"},
        {"a\nb", "a b"},
        {"a\r\nb\t", "a  b "},
        {std::string("\0\x01\x1F\x7F", 4), "    "},
        {"x\xC2\x85y", "x y"},           // NEL, a C1 control
        {"x\xC2\x80\xC2\x9Fy", "x  y"},  // the first and last C1 control
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a b "},  // line and paragraph separator
        // Printable characters next to them stay: no-break space, e acute, ellipsis, euro.
        {"\xC2\xA0\xC3\xA9\xE2\x80\xA6\xE2\x82\xAC", "\xC2\xA0\xC3\xA9\xE2\x80\xA6\xE2\x82\xAC"},
        // Stray bytes are no controls and stay; a control after one is still found.
        {"\x85\xFF", "\x85\xFF"},
        {"\xE2\xC2\x85", "\xE2 "},
        {"\xC2", "\xC2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Text));
        EXPECT_EQ(OneLineText(c.Text), c.Expected);
    }
}

}  // namespace
}  // namespace quillon::model
