/*
 * Checks the text form that ParseDialogTemplate reads. It starts with a DIALOG line holding an id,
 * a quoted caption, a size and optional flags. Then comes one line per control: kind, id, caption,
 * x, y, width, height and flags. Lines starting with # and blank lines are passed over. The file
 * also checks the parser's error messages and TemplateLibrary's lookup by dialog id.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/dialog_template.h"
#include "ui/template_library.h"

namespace quillon::ui {
namespace {

TEST(DialogTemplate, ReadsControlsWithTheirFlagsAndEscapedCaptions) {
    // Captions take \" and \n escapes, and the -1 of the TEXT line reads as UnnamedControl.
    DialogTemplate parsed = ParseDialogTemplate(
        "# a comment\n"
        "DIALOG 7 \"Seven \\\"quoted\\\"\" 100 50\n"
        "\n"
        "TEXT -1 \"Two\\nlines\" 1 2 3 4\n"
        "PUSHBUTTON 12 \"Go\" 5 6 7 8 ICON DEFAULT DISABLED\n"
        "COMBOBOX 13 \"\" 0 0 10 40 VSCROLL HIDDEN\n"
        "DRAWING 14 \"\" 0 0 10 40 GROWX GROWY\n"
        "LISTBOX 15 \"\" 0 0 10 40 MOVEX MOVEY\n");
    EXPECT_EQ(parsed.Id, 7);
    EXPECT_EQ(parsed.Caption, "Seven \"quoted\"");
    EXPECT_FALSE(parsed.Resizable);
    // Five controls: the unnamed text counts, though Find cannot reach it by id.
    ASSERT_EQ(parsed.Controls.size(), 5u);
    EXPECT_EQ(parsed.Controls[0].Caption, "Two\nlines");
    EXPECT_EQ(parsed.Controls[0].Id, UnnamedControl);
    const ControlTemplate* button = parsed.Find(12);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Kind, ControlKind::PushButton);
    EXPECT_EQ(button->Image, ImageKind::Icon);
    EXPECT_TRUE(button->DefaultButton && button->Disabled && button->Visible);
    // 5 + 6 + 7 + 8 = 26, the four numbers after the caption.
    EXPECT_EQ(button->X + button->Y + button->Width + button->Height, 26);
    // HIDDEN clears Visible, which the button without it shows to be true otherwise.
    EXPECT_FALSE(parsed.Find(13)->Visible);
    EXPECT_EQ(parsed.Find(UnnamedControl), nullptr);

    // Which edges follow a resizable window.
    const ControlTemplate* drawing = parsed.Find(14);
    EXPECT_EQ(drawing->Kind, ControlKind::Drawing);
    EXPECT_TRUE(drawing->GrowsAcross && drawing->GrowsDown);
    EXPECT_FALSE(drawing->MovesAcross || drawing->MovesDown);
    const ControlTemplate* list = parsed.Find(15);
    EXPECT_TRUE(list->MovesAcross && list->MovesDown);
    EXPECT_FALSE(list->GrowsAcross || list->GrowsDown || button->MovesAcross);
    // Without RESIZABLE, as in the first template, a dialog is not resizable.
    EXPECT_TRUE(ParseDialogTemplate("DIALOG 8 \"R\" 10 10 RESIZABLE\n").Resizable);
}

TEST(DialogTemplate, NamesTheLineOfAMalformedText) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"DIALOG 1 \"a\" 1 1\nSLIDER 3 \"\" 0 0 1 1\n", "line 2: unknown control kind"},
        {"DIALOG 1 \"a\" 1 1\nEDIT x \"\" 0 0 1 1\n", "line 2: 'x' is not a whole number"},
        {"DIALOG 1 \"a\" 1 1\nEDIT 3 \"\" 0 0 1 1 SHINY\n", "line 2: unknown flag 'SHINY'"},
        {"DIALOG 1 \"a\" 1 1\nEDIT 3 \"open 0 0 1 1\n", "line 2: the caption has no closing"},
        {"DIALOG 1 \"a\" 1 1\nEDIT 3 \"\" 0 0 1\n", "line 2: a word is missing"},
        {"DIALOG 1 \"a\" 1 1\nEDIT 3 \"\" 0 0 1 1\nEDIT 3 \"\" 0 0 1 1\n",
         "line 3: control id 3 appears twice"},
        {"EDIT 3 \"\" 0 0 1 1\n", "line 1: a control before the DIALOG line"},
        {"DIALOG 1 \"a\" 1 1 STRETCHY\n", "line 1: unknown dialog flag 'STRETCHY'"},
        {"# nothing\n", "no DIALOG line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseDialogTemplate(c.text);
            // Reached only when the parse did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(TemplateLibrary, FindsByIdAndRefusesARepeatedId) {
    const std::string_view two[] = {"DIALOG 5 \"a\" 1 1\n", "DIALOG 6 \"b\" 1 1\n"};
    TemplateLibrary library(two);
    EXPECT_EQ(library.Find(6)->Caption, "b");
    EXPECT_EQ(library.Find(7), nullptr);
    const std::string_view same[] = {"DIALOG 5 \"a\" 1 1\n", "DIALOG 5 \"b\" 1 1\n"};
    // Two texts with the same dialog id make the constructor throw invalid_argument.
    EXPECT_THROW(TemplateLibrary{same}, std::invalid_argument);
}

}  // namespace
}  // namespace quillon::ui
