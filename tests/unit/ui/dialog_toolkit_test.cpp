/*
 * Checks DialogToolkit over the scripted backend. SetUp initialises dialog 300 from TestTemplate.
 * Tests set and read values through the toolkit by control id and selector. User actions come
 * directly through Dialog's User* calls, which return whether the control took them, or through
 * RunModal, which runs ActionList's next action each time it waits. The tests fix when callbacks
 * fire, how list items, selections and item sources behave, how texts are cut and padded, and how
 * a run ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialog_toolkit.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::ui {
namespace {

// Buttons 1 and 2 are DONE and Cancel, which the tests of how a run ends rely on; the other
// controls give one of each kind.
constexpr std::string_view TestTemplate =
    "DIALOG 300 \"Test\" 100 100\n"
    "EDIT 10 \"\" 0 0 10 10\n"
    "EDIT 11 \"\" 0 0 10 10\n"
    "LISTBOX 20 \"\" 0 0 10 10\n"
    "COMBOBOX 21 \"\" 0 0 10 10\n"
    "CHECKBOX 30 \"Tick\" 0 0 10 10\n"
    "TEXT 40 \"Label\" 0 0 10 10\n"
    "PUSHBUTTON 1 \"DONE\" 0 0 10 10\n"
    "PUSHBUTTON 2 \"Cancel\" 0 0 10 10\n"
    "PUSHBUTTON 50 \"Other\" 0 0 10 10\n"
    "DRAWING 60 \"\" 0 0 10 10\n";

// Plays the person: each wait of a dialog runs the next scripted action.
class ActionList final : public scripted::ScriptedUser {
  public:
    std::vector<std::function<void(Dialog&)>> Actions;
    // Running out of actions fails the test and returns without acting, so the list is never read
    // past its end.
    void Act(Dialog& topmost) override {
        ASSERT_LT(next_, Actions.size()) << "the dialog waited for more than the test gives";
        Actions[next_++](topmost);
    }
    MessageAnswer Answer(std::string_view, std::string_view, MessageKind, MessageAnswer) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> Choose(const FileChooserRequest&) override { return {}; }
    void Viewed(const std::filesystem::path&) override {}

  private:
    // Only ever moves forward, so an ActionList serves one script; tests that run several dialogs
    // make a new one each time.
    std::size_t next_ = 0;
};

class DialogToolkitTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: texts_ must come before templates_, and person_
    // before backend_, as each is built from the one before.
    const std::string_view texts_[1] = {TestTemplate};
    TemplateLibrary templates_{texts_};
    ActionList person_;
    scripted::ScriptedDialogBackend backend_{person_};
    DialogToolkit toolkit_{templates_, backend_};
    Dialog dialog_;

    // Every test starts from an initialised dialog 300; a failed init stops the test.
    void SetUp() override { ASSERT_TRUE(toolkit_.InitDialog(300, dialog_)); }
};

TEST_F(DialogToolkitTest, EveryKeystrokeCallsBackButSettingAValueNeverDoes) {
    std::vector<std::string> seen;
    // This callback sets control 11 by code; since "11 called back" never appears in seen, a value
    // set by code fires no callback.
    toolkit_.SetCallback(dialog_, 10, [&](Dialog& d, int id, CallbackKind kind) {
        EXPECT_EQ(id, 10);
        EXPECT_EQ(kind, CallbackKind::Change);
        seen.push_back(toolkit_.GetText(d, 10));
        toolkit_.SetText(d, 11, "set by code");
    });
    toolkit_.SetCallback(dialog_, 11,
                         [&](Dialog&, int, CallbackKind) { seen.push_back("11 called back"); });
    for (const char* text : {"1", "12", "123"}) {
        // Each step of typing is a change of its own, so the callback runs three times with the
        // text as it then stands.
        dialog_.UserSetText(10, text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "123"}));
    EXPECT_EQ(toolkit_.GetText(dialog_, 11), "set by code");
}

TEST_F(DialogToolkitTest, ADrawingIsHeldWholeByItsControlOnlyAndCallsNothingBack) {
    bool calledBack = false;
    // Callbacks of both kinds on the drawing and the edit; none of them may fire from SetDrawing
    // below.
    for (int id : {60, 10}) {
        for (CallbackKind kind : {CallbackKind::Clicked, CallbackKind::Change}) {
            toolkit_.SetCallback(
                dialog_, id, [&](Dialog&, int, CallbackKind) { calledBack = true; }, kind);
        }
    }
    Drawing first;
    first.Labels.push_back(Label{Point{1, 2, 0}, "A", Colour{}, false});
    toolkit_.SetDrawing(dialog_, 60, std::make_shared<const Drawing>(first));
    // The edit takes no drawing, so its Figure stays null.
    toolkit_.SetDrawing(dialog_, 10, std::make_shared<const Drawing>(first));
    const std::shared_ptr<const Drawing> held = dialog_.Control(60)->Figure;
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Labels.at(0).Text, "A");
    EXPECT_EQ(dialog_.Control(10)->Figure, nullptr) << "an edit shows no drawing";

    // A new drawing replaces the old one, which stays whole for a view still showing it, and
    // starts isometric wherever the person had turned the old one.
    dialog_.Control(60)->Turn = Orientation{10, 20};
    first.Labels.at(0).Text = "B";
    toolkit_.SetDrawing(dialog_, 60, std::make_shared<const Drawing>(first));
    // The shared drawing is const and replaced, not changed in place, so the old pointer still
    // reads A.
    EXPECT_NE(dialog_.Control(60)->Figure, held);
    EXPECT_EQ(dialog_.Control(60)->Figure->Labels.at(0).Text, "B");
    EXPECT_EQ(held->Labels.at(0).Text, "A");
    // Turn and Tilt are back at the defaults of Orientation.
    EXPECT_EQ(dialog_.Control(60)->Turn.Turn, Orientation{}.Turn);
    EXPECT_EQ(dialog_.Control(60)->Turn.Tilt, Orientation{}.Tilt);
    EXPECT_FALSE(calledBack);
}

TEST_F(DialogToolkitTest, AMarkedPlaceIsANewRequestEachTimeAndGoesWithItsDrawing) {
    toolkit_.SetDrawing(dialog_, 60, std::make_shared<const Drawing>());
    toolkit_.SetDrawingMark(dialog_, 60, Point{1000, 2, 3});
    // The edit ignores a mark.
    toolkit_.SetDrawingMark(dialog_, 10, Point{1, 1, 1});
    const std::shared_ptr<const Point> first = dialog_.Control(60)->Marked;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (Point{1000, 2, 3}));
    EXPECT_EQ(dialog_.Control(10)->Marked, nullptr) << "an edit marks nothing";

    // The same place asked for again is a request of its own, so a view brings it back.
    toolkit_.SetDrawingMark(dialog_, 60, Point{1000, 2, 3});
    ASSERT_NE(dialog_.Control(60)->Marked, nullptr);
    // The check is on the pointer, not the point: an equal place still gets a new object.
    EXPECT_NE(dialog_.Control(60)->Marked, first);

    // nullopt clears the mark. A mark set just before a new drawing is cleared by SetDrawing.
    toolkit_.SetDrawingMark(dialog_, 60, std::nullopt);
    EXPECT_EQ(dialog_.Control(60)->Marked, nullptr);
    toolkit_.SetDrawingMark(dialog_, 60, Point{});
    toolkit_.SetDrawing(dialog_, 60, std::make_shared<const Drawing>());
    EXPECT_EQ(dialog_.Control(60)->Marked, nullptr) << "a place of the old drawing";
}

TEST_F(DialogToolkitTest, AFieldCallsBackOnlyWhenItsTextChangesAndHoldsOneLine) {
    std::vector<std::string> seen;
    toolkit_.SetCallback(dialog_, 10, [&](Dialog& d, int, CallbackKind) {
        seen.push_back(toolkit_.GetText(d, 10));
    });
    // Trace: "" matches the empty start, so no call. "a\tb" becomes "a b", a call. "a b" is
    // unchanged, so no call. "a\nb" also becomes "a b", so no call. "a\r\nb" turns both characters
    // into spaces, "a  b", a call. The first "" calls and the second does not. UserSetText returns
    // true throughout.
    for (const char* text : {"", "a\tb", "a b", "a\nb", "a\r\nb", "", ""}) {
        EXPECT_TRUE(dialog_.UserSetText(10, text));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a b", "a  b", ""}));

    toolkit_.SetText(dialog_, 11, "set\nby code");
    // Text set by code is held to one line the same way.
    EXPECT_EQ(toolkit_.GetText(dialog_, 11), "set by code");
    toolkit_.SetText(dialog_, 40, "Two\nlines", TITLE);
    EXPECT_EQ(toolkit_.GetText(dialog_, 40, TITLE), "Two\nlines") << "a label may have lines";
}

TEST_F(DialogToolkitTest, PushButtonsWithoutCallbackEndTheRunWithTheirId) {
    struct Case {
        std::function<void(Dialog&)> action;
        int exitCode;
    };
    const Case cases[] = {
        {[](Dialog& d) { d.UserClick(1); }, 1},
        {[](Dialog& d) { d.UserClick(2); }, 2},
        {[](Dialog& d) { d.UserClick(50); }, 50},
        {[](Dialog& d) { d.UserClose(); }, 2},
    };
    // Each case builds its own person, backend and toolkit, since an ActionList only moves
    // forward.
    for (const Case& c : cases) {
        ActionList person;
        person.Actions = {c.action};
        scripted::ScriptedDialogBackend backend(person);
        DialogToolkit toolkit(templates_, backend);
        Dialog dialog;
        // RunModal returns the id of the button that ended the run; closing the window counts as
        // Cancel, 2.
        toolkit.InitDialog(300, dialog);
        EXPECT_EQ(toolkit.RunModal(dialog), c.exitCode);
    }
}

TEST_F(DialogToolkitTest, EscapeActsAsCancelEvenHiddenAndDoesNothingWhileCancelIsDisabled) {
    // Hidden but still enabled, Cancel takes the close.
    dialog_.Control(2)->Visible = false;
    EXPECT_TRUE(dialog_.UserClose());
    EXPECT_EQ(dialog_.ExitCode, 2);

    // Cleared so the checks below see only what follows.
    dialog_.ExitCode.reset();
    toolkit_.SetLogical(dialog_, 2, false, ENABLED);
    EXPECT_FALSE(dialog_.UserClose());
    EXPECT_FALSE(dialog_.ExitCode.has_value());
    // A disabled Cancel refuses both the close and a direct click.
    EXPECT_FALSE(dialog_.UserClick(2));

    int calls = 0;
    toolkit_.SetLogical(dialog_, 2, true, ENABLED);
    toolkit_.SetCallback(dialog_, 2, [&](Dialog&, int, CallbackKind) { ++calls; });
    // An enabled Cancel with a callback has the close call it once.
    EXPECT_TRUE(dialog_.UserClose());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog_.ExitCode.has_value()) << "a Cancel with a callback ends nothing itself";
}

TEST_F(DialogToolkitTest, DisabledControlsGetNoCallbacks) {
    int calls = 0;
    auto count = [&](Dialog&, int, CallbackKind) { ++calls; };
    // Edit, list, check box and other button each get the counting callback and are then disabled.
    for (int id : {10, 20, 30, 50}) {
        toolkit_.SetCallback(dialog_, id, count);
        toolkit_.SetLogical(dialog_, id, false, ENABLED);
    }
    // The list gets items, so selecting item 1 below fails only because the list is disabled.
    toolkit_.SetInteger(dialog_, 20, 3, ITEM_COUNT);
    EXPECT_FALSE(dialog_.UserSetText(10, "x"));
    EXPECT_FALSE(dialog_.UserSelectItem(20, 1));
    EXPECT_FALSE(dialog_.UserClick(30));
    EXPECT_FALSE(dialog_.UserClick(50));
    EXPECT_EQ(calls, 0);
    // Refused actions change nothing: the text stays empty and the check box unticked.
    EXPECT_EQ(toolkit_.GetText(dialog_, 10), "");
    EXPECT_FALSE(toolkit_.GetLogical(dialog_, 30));
}

TEST_F(DialogToolkitTest, ListsByItemCountItemTextAddItemAndSelection) {
    // Items count from 1, and a text set by item number fills that one item; item 3 is past the
    // count of 2 and is dropped.
    toolkit_.SetInteger(dialog_, 21, 2, ITEM_COUNT);
    toolkit_.SetText(dialog_, 21, "2", 1);
    toolkit_.SetText(dialog_, 21, "3", 2);
    toolkit_.SetText(dialog_, 21, "ignored", 3);
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 21, ITEM_COUNT), 2);
    // SELECTION reads 0 while nothing is selected, otherwise the selected item's number.
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 21, SELECTION), 0);
    toolkit_.SetInteger(dialog_, 21, 1, SELECTION);
    EXPECT_EQ(toolkit_.GetText(dialog_, 21, SELECTION), "2");
    // Text with the default selector selects the item with that text: "3" is item 2.
    toolkit_.SetText(dialog_, 21, "3");
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 21, SELECTION), 2) << "the default text selects";

    // On list 20 an integer selector from 1 up reads a slot of the selection, 0 when empty.
    // GetText with a length pads the empty selection to six spaces.
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, 1), 0) << "slot 1 with nothing selected";
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, SELECTION, 6), "      ");
    toolkit_.SetText(dialog_, 20, "a", ADD_ITEM);
    toolkit_.SetText(dialog_, 20, "b", ADD_ITEM);
    ASSERT_TRUE(dialog_.UserSelectItem(20, 2));
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, 1), 2);
    // Only slot 1 is filled, since a list holds at most one selection.
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, 2), 0) << "one selection at most";
    // The selected "b" is padded to three characters.
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, SELECTION, 3), "b  ");
    // A new item count clears the selection, and items past the old ones read empty.
    toolkit_.SetInteger(dialog_, 20, 5, ITEM_COUNT);
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, 1), 0) << "a new item count clears the selection";
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 5), "");
}

// Items from a source read as if each had been set, and every text operation keeps its meaning:
// a set text is kept over the source's, ADD_ITEM adds after the last, a new count or source
// replaces all, and the source is asked only for the items read.
TEST_F(DialogToolkitTest, ItemsFromASourceKeepEveryTextOperation) {
    std::vector<int> asked;
    const auto source = [&](int item) {
        asked.push_back(item);
        return "n" + std::to_string(item);
    };
    // A million items from the source, yet none is asked for when it is set.
    toolkit_.SetItemSource(dialog_, 20, 1'000'000, source);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, ITEM_COUNT), 1'000'000);
    // Only the item read is asked for; an item past the count reads empty without asking.
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 999'999), "n999999");
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 1'000'001), "");
    EXPECT_EQ(asked, std::vector<int>{999'999});

    ASSERT_TRUE(dialog_.UserSelectItem(20, 7));
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, SELECTION), "n7");
    // A text set on item 7 wins over the source's, and SELECTION reads it; item 8 still comes from
    // the source.
    toolkit_.SetText(dialog_, 20, "7 +", 7);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, SELECTION), "7 +");
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 8), "n8");
    // ADD_ITEM goes after the source's last item, making 1'000'001.
    toolkit_.SetText(dialog_, 20, "last", ADD_ITEM);
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, ITEM_COUNT), 1'000'001);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 1'000'001), "last");
    toolkit_.SetText(dialog_, 20, "n3");
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, SELECTION), 3) << "the default text selects";

    // Rereading drops every kept text.
    toolkit_.SetText(dialog_, 20, "8 +", 8);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 8), "8 +");
    // After rereading, the texts set on 7 and 8 are gone, item 1'000'001 reads empty, and reading
    // 8 asks the source again.
    toolkit_.RereadItems(dialog_, 20);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 7), "n7");
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 8), "n8");
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 1'000'001), "")
        << "an added item is none of the source's";
    EXPECT_EQ(asked.back(), 8);
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, SELECTION), 3) << "rereading keeps the selection";

    // A new count of 2 ends the source: the selection is cleared, and item 1 reads empty where the
    // source would give n1.
    toolkit_.SetInteger(dialog_, 20, 2, ITEM_COUNT);
    EXPECT_EQ(toolkit_.GetInteger(dialog_, 20, SELECTION), 0);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 1), "") << "a new count drops the source";
    // Only lists take a source.
    toolkit_.SetItemSource(dialog_, 10, 3, source);
    EXPECT_EQ(toolkit_.GetText(dialog_, 10, 1), "");
}

TEST_F(DialogToolkitTest, TextsAreCutOnTheWayInAndPaddedOnTheWayOut) {
    // A length of 4 on the way in keeps "abcd". On the way out, 6 pads with two spaces and 2 cuts
    // to "ab".
    toolkit_.SetText(dialog_, 10, "abcdef", DEFAULT, 4);
    EXPECT_EQ(toolkit_.GetText(dialog_, 10), "abcd");
    EXPECT_EQ(toolkit_.GetText(dialog_, 10, DEFAULT, 6), "abcd  ");
    EXPECT_EQ(toolkit_.GetText(dialog_, 10, DEFAULT, 2), "ab");
    toolkit_.SetText(dialog_, 40, "New label", TITLE);
    EXPECT_EQ(toolkit_.GetText(dialog_, 40, TITLE), "New label");
    // An integer set on an edit reads back as its decimal text.
    toolkit_.SetInteger(dialog_, 11, -45);
    EXPECT_EQ(toolkit_.GetText(dialog_, 11), "-45");

    // Lengths count characters, and a cut keeps them whole.
    const std::string e = "\xC3\xA9";
    // e counts as one character though it is two bytes. A cut at 2 keeps e + e, four bytes, and
    // padding to 4 characters adds two spaces.
    toolkit_.SetText(dialog_, 10, e + e + e, DEFAULT, 2);
    EXPECT_EQ(toolkit_.GetText(dialog_, 10), e + e);
    EXPECT_EQ(toolkit_.GetText(dialog_, 10, DEFAULT, 4), e + e + "  ");
    EXPECT_EQ(toolkit_.GetText(dialog_, 10, DEFAULT, 1), e);
    // List items are cut at ItemTextWidth characters. After ItemTextWidth - 1 letters, e still
    // fits whole as the last character and b is cut.
    toolkit_.SetText(dialog_, 20, std::string(ItemTextWidth - 1, 'a') + e + "b", ADD_ITEM);
    EXPECT_EQ(toolkit_.GetText(dialog_, 20, 1), std::string(ItemTextWidth - 1, 'a') + e);
}

TEST_F(DialogToolkitTest, ValuesSetBeforeTheRunAreThereAtInitAndRemainAfterIt) {
    std::vector<std::string> order;
    toolkit_.SetText(dialog_, 10, "before");
    // The callback on dialog id 300 runs with Init when the run starts and again when it ends. The
    // init entry shows that text set before the run is already in place.
    toolkit_.SetCallback(dialog_, 300, [&](Dialog& d, int, CallbackKind kind) {
        order.push_back(kind == CallbackKind::Init ? "init " + toolkit_.GetText(d, 10) : "destroy");
    });
    toolkit_.SetCallback(dialog_, 30, [&](Dialog&, int, CallbackKind) { order.push_back("tick"); });
    // Three actions, one per wait: type, tick, then press DONE.
    person_.Actions = {[](Dialog& d) { d.UserSetText(10, "typed"); },
                       [](Dialog& d) { d.UserClick(30); }, [](Dialog& d) { d.UserClick(1); }};
    EXPECT_EQ(toolkit_.RunModal(dialog_), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"init before", "tick", "destroy"}));
    // Values the person set stay readable after the run has ended.
    EXPECT_EQ(toolkit_.GetText(dialog_, 10), "typed");
    EXPECT_TRUE(toolkit_.GetLogical(dialog_, 30));
    // After release the dialog is no longer initialised, and RunModal refuses it with -1.
    toolkit_.ReleaseDialog(dialog_);
    EXPECT_FALSE(dialog_.Initialised());
    EXPECT_EQ(toolkit_.RunModal(dialog_), -1);
}

TEST_F(DialogToolkitTest, CallbacksAttachOnlyToExistingIdsAndKinds) {
    // There is no control 999, so SetCallback refuses.
    EXPECT_FALSE(toolkit_.SetCallback(dialog_, 999, [](Dialog&, int, CallbackKind) {}));
    int doubleClicks = 0;
    EXPECT_TRUE(toolkit_.SetCallback(
        dialog_, 20, [&](Dialog&, int, CallbackKind) { ++doubleClicks; },
        CallbackKind::DoubleClick));
    // Two items, so that items 1 and 2 exist.
    toolkit_.SetInteger(dialog_, 20, 2, ITEM_COUNT);
    dialog_.UserSelectItem(20, 1);
    EXPECT_EQ(doubleClicks, 0);
    // Selecting fires no double-click callback; only UserDoubleClickItem does, once.
    dialog_.UserSelectItem(20, 2);
    dialog_.UserDoubleClickItem(20, 2);
    EXPECT_EQ(doubleClicks, 1);
    // No template has id 999, so InitDialog fails.
    EXPECT_FALSE(toolkit_.InitDialog(999, dialog_));
}

}  // namespace
}  // namespace quillon::ui
