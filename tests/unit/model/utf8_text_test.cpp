#include "model/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::model {
namespace {

// A well-formed character is one, whatever its length; every byte that does not start one
// counts alone, and a Backspace takes exactly what was counted last.
TEST(Utf8TextTest, CountsAndErasesWholeCharacters) {
    struct Case {
        std::string Text;
        std::size_t Count;
        std::string WithoutLast;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"ab", 2, "a"},
        {"a\xC3\xA9", 2, "a"},                            // é, two bytes
        {"\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC"},  // €€, three bytes each
        {"x\xF0\x9F\x98\x80", 2, "x"},                    // an emoji, four bytes
        {"a\xFF", 2, "a"},                                // never a lead byte
        {"\x80\x80", 2, "\x80"},                          // stray continuation bytes
        {"\xC3", 1, ""},                                  // a lead cut off at the end
        {"\xC3x", 2, "\xC3"},                             // a lead without its continuation
        {"\xE2\x82x", 3, "\xE2\x82"},                     // a three-byte lead, one continuation
        {"\xC0\xAF", 2, "\xC0"},                          // overlong '/'
        {"\xE0\x80\xAF", 3, "\xE0\x80"},                  // overlong '/' in three bytes
        {"\xED\xA0\x80", 3, "\xED\xA0"},                  // a surrogate
        {"\xF4\x90\x80\x80", 4, "\xF4\x90\x80"},          // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", 1, ""},                      // U+10FFFF itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Text));
        EXPECT_EQ(CharacterCount(c.Text), c.Count);
        EXPECT_EQ(WithoutLastCharacter(c.Text), c.WithoutLast);
    }
}

TEST(Utf8TextTest, FirstCharactersNeverSplitsOne) {
    struct Case {
        std::string Text;
        std::size_t Count;
        std::string Expected;
    };
    const Case cases[] = {
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"abc", 0, ""},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},
        {"\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t\xC3\xA9"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1, "\xF0\x9F\x98\x80"},
        {"a\xFF\xC3\xA9", 2, "a\xFF"},
        {"\xE2\x82\xC3\xA9", 2, "\xE2\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Text) + " to " + std::to_string(c.Count));
        EXPECT_EQ(FirstCharacters(c.Text, c.Count), c.Expected);
    }
}

}  // namespace
}  // namespace quillon::model
