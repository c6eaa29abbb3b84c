/*
 * Tests the materials dialog through DialogDesk. Each test first sets up the store with Prepare,
 * which must come before Run because the dialog opens on what the store holds. Run then replays
 * the user's steps on the open dialog. Once the dialog has closed, the test checks the store and
 * the messages the person was shown. TypeComplete fills every slope of the selected material, so
 * that Add finds it complete.
 */
#include "dialogs/materials_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/support/dialog_desk.h"

// What no replay can reach yet: the derived units beside the fields, and the store itself.
namespace quillon::dialogs {
namespace {

using namespace materials_dialog;

class MaterialsDialogTest : public ::testing::Test, protected DialogDesk {
  protected:
    // Both the committed table and the work table get the same number of records. The element
    // count of 10 matches the "10" that TypeComplete types as the highest element index.
    void Prepare(int materialRecords) {
        store_.General.ElementCount = 10;
        store_.MaterialTable = model::OneBasedTable<model::MaterialRecord>(materialRecords);
        store_.MaterialWorkTable = model::OneBasedTable<model::MaterialRecord>(materialRecords);
    }
    void Run(std::function<void(ui::Dialog&)> steps) {
        DialogDesk::Run(OpenMaterialsDialog, std::move(steps));
    }
    // Makes the selected material complete, with every value typed as the given text.
    static void TypeComplete(ui::Dialog& dialog, const char* value) {
        ASSERT_TRUE(dialog.UserSetText(MaxElementIndexField, "10"));
        // The four value fields edit whichever slope the slope list has selected, so each slope
        // from 1 to SlopeCount is selected in turn before its values are typed.
        for (int slope = 1; slope <= model::SlopeCount; ++slope) {
            ASSERT_TRUE(dialog.UserSelectItem(SlopeList, slope));
            for (int field : {TensionModulusField, TensionSigmaField, CompressionModulusField,
                              CompressionSigmaField}) {
                ASSERT_TRUE(dialog.UserSetText(field, value));
            }
        }
    }
};

TEST_F(MaterialsDialogTest, TheUnitsBesideTheFieldsAreTheDerivedOnes) {
    Prepare(model::MaterialCount);
    store_.DerivedUnits.MassDensity = "(kN/m/sec2)/ (m*m2)";
    store_.DerivedUnits.ElasticityModulus = "kN/m2";
    // The stress unit gets a text of its own, so a field showing it in place of the modulus unit
    // would fail the checks below.
    store_.DerivedUnits.Stress = "stress";
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(Text(dialog, MassDensityUnit), "(kN/m/sec2)/ (m*m2)");
        EXPECT_EQ(Text(dialog, TensionUnit), "kN/m2");
        EXPECT_EQ(Text(dialog, CompressionUnit), "kN/m2");
    });
}

TEST_F(MaterialsDialogTest, SaveCommitsMaterialOneWithoutItsCompression) {
    Prepare(model::MaterialCount);
    Run([&](ui::Dialog& dialog) {
        // Materials 1 and 2 each get the same complete values of 7 and are added one after the
        // other before a single Save.
        for (int material : {1, 2}) {
            ASSERT_TRUE(dialog.UserSelectItem(MaterialList, material));
            TypeComplete(dialog, "7");
            ASSERT_TRUE(dialog.UserClick(Add));
        }
        ASSERT_TRUE(dialog.UserClick(Save));
    });
    EXPECT_TRUE(person_.Messages.empty());
    EXPECT_EQ(store_.MaterialMark, 2);
    const model::MaterialRecord& one = store_.MaterialTable[1];
    const model::MaterialRecord& two = store_.MaterialTable[2];
    // For material 1 only the tension values reach the table. Its compression stays equal to a
    // default-built record, although 7 was typed for it just as for material 2.
    EXPECT_EQ(one.TensionModulus[4], 7.0f);
    EXPECT_EQ(one.CompressionModulus, model::MaterialRecord{}.CompressionModulus);
    EXPECT_EQ(one.CompressionSigma, model::MaterialRecord{}.CompressionSigma);
    EXPECT_EQ(two.CompressionModulus[4], 7.0f);
    EXPECT_EQ(two.CompressionSigma[0], 7.0f);
    EXPECT_TRUE(store_.ProblemChanged);
}

// A store whose material tables were never made (as before any element count): the lists still
// show, and nothing is read or written.
TEST_F(MaterialsDialogTest, MaterialTablesNotMadeAreNeitherReadNorWritten) {
    // With zero records neither table holds a material, yet the mark is set to 3 beforehand so the
    // checks can show that it stays unchanged.
    Prepare(0);
    store_.MaterialMark = 3;
    Run([&](ui::Dialog& dialog) {
        // The list still offers five materials, although no table exists to hold them.
        EXPECT_EQ(toolkit_.GetInteger(dialog, MaterialList, ui::ITEM_COUNT), 5);
        ASSERT_TRUE(dialog.UserSelectItem(MaterialList, 2));
        EXPECT_EQ(Text(dialog, MaxElementIndexField), "");
        ASSERT_TRUE(dialog.UserSetText(MassDensityField, "5"));
        ASSERT_TRUE(dialog.UserClick(Add));
        ASSERT_TRUE(dialog.UserClick(Save));
    });
    // Both Add and Save are refused with this message, because material 2 has no record to select.
    EXPECT_EQ(person_.Messages, (std::vector<std::string>{"No Material Index is Selected",
                                                          "No Material Index is Selected"}));
    EXPECT_EQ(store_.MaterialMark, 3);
    // Nothing was written, so the problem counts as unchanged.
    EXPECT_FALSE(store_.ProblemChanged);
}

}  // namespace
}  // namespace quillon::dialogs
