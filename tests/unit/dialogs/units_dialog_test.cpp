#include "dialogs/units_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/unit/support/dialog_desk.h"

// What the dialog leaves in the store whichever way it ends: the derived units never show in it
// before an action derives them, so only the store tells them.
namespace quillon::dialogs {
namespace {

using namespace units_dialog;
// The eight unit texts in the order of the list of all units.
using Texts = std::array<std::string, 8>;

Texts Stored(const model::ProblemStore& store) {
    const model::BasicUnitTexts& b = store.Units;
    const model::DerivedUnitTexts& d = store.DerivedUnits;
    return {b.Length,
            b.Area,
            b.Force,
            d.Stress,
            d.ElasticityModulus,
            d.GravityAcceleration,
            d.MassDensity,
            d.LinearDeformation};
}

void Store(const Texts& texts, model::ProblemStore& store) {
    store.Units = {texts[0], texts[1], texts[2]};
    store.DerivedUnits = {texts[3], texts[4], texts[5], texts[6], texts[7]};
}

class UnitsDialogTest : public ::testing::Test, protected DialogDesk {};

TEST_F(UnitsDialogTest, EveryUnitStillEmptyAtTheEndReadsQuestionMark) {
    const Texts none{};
    const Texts unknown{"?", "?", "?", "?", "?", "?", "?", "?"};
    struct Case {
        const char* Name;
        Texts Before;
        std::function<void(ui::Dialog&)> Steps;
        Texts After;
    };
    const Case cases[] = {
        {"nothing done", none, [](ui::Dialog&) {}, unknown},
        // Units derived during the run follow the "?" of the basic units never given.
        {"a quantity selected",
         none,
         [](ui::Dialog& dialog) { ASSERT_TRUE(dialog.UserSelectItem(BasicQuantities, 2)); },
         {"?", "?", "?", "?/?", "?/?", "?/sec2", "(?/?/sec2)/ (?*?)", "No Dimension"}},
        {"a length typed",
         none,
         [](ui::Dialog& dialog) {
             ASSERT_TRUE(dialog.UserSelectItem(BasicQuantities, 1));
             ASSERT_TRUE(dialog.UserSelectItem(OfferedUnits, 4));
             ASSERT_TRUE(dialog.UserSetText(CustomUnit, "ft  "));
             ASSERT_TRUE(dialog.UserClick(SaveSelection));
         },
         {"ft", "?", "?", "?/?", "?/?", "ft/sec2", "(?/ft/sec2)/ (ft*?)", "No Dimension"}},
        // Read from a file with a blank area line, and derived as the reader does.
        {"units read before",
         {"m", "   ", "kN", "kN/", "kN/", "m/sec2", "(kN/m/sec2)/ (m*)", "No Dimension"},
         [](ui::Dialog&) {},
         {"m", "?", "kN", "kN/?", "kN/?", "m/sec2", "(kN/m/sec2)/ (m*?)", "No Dimension"}},
        // The "?" of an earlier opening is no empty unit.
        {"nothing done after an earlier opening", unknown, [](ui::Dialog&) {}, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store(c.Before, store_);
        DialogDesk::Run(OpenUnitsDialog, c.Steps);
        EXPECT_EQ(Stored(store_), c.After);
    }
}

// Only a unit the file would write otherwise changes the problem: one read with trailing blanks
// and saved again does not.
TEST_F(UnitsDialogTest, SavingTheUnitAsItIsWrittenIsNoChange) {
    struct Case {
        const char* Stored;
        int Picked;
        bool Changed;
    };
    const Case cases[] = {{"cm  ", 2, false}, {"cm", 2, false}, {"cm", 3, true}, {"?", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        store_ = model::ProblemStore();
        store_.Units.Length = c.Stored;
        DialogDesk::Run(OpenUnitsDialog, [&](ui::Dialog& dialog) {
            ASSERT_TRUE(dialog.UserSelectItem(BasicQuantities, 1));
            ASSERT_TRUE(dialog.UserSelectItem(OfferedUnits, c.Picked));
            ASSERT_TRUE(dialog.UserClick(SaveSelection));
        });
        EXPECT_EQ(store_.ProblemChanged, c.Changed);
    }
}

}  // namespace
}  // namespace quillon::dialogs
