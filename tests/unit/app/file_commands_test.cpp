/*
 * Tests the geometry-file commands on the main dialog, with a headless platform whose chooser
 * answers from platform.Answers and records every request. Selecting stores the chosen name as the
 * geometry file, fills the name field and offers that name to the next chooser. Loading offers
 * data and drawing filters and unticks NewLoad on each call. TrimmedFileName is checked on padding
 * and on an embedded NUL.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/file_commands.h"
#include "app/main_dialog.h"
#include "headless_platform.h"
#include "resources/dialog_template_texts.h"

namespace quillon::app {
namespace {

// The main dialog's record on a headless platform whose chooser answers from a queue.
class FileCommandsTest : public ::testing::Test {
  protected:
    // The choosers are expected to open in this data directory. If the template fails to load,
    // every later toolkit call would find no controls.
    void SetUp() override {
        context.DataDirectory = "/work/Dat/";
        ASSERT_TRUE(context.Toolkit.InitDialog(main_dialog::TemplateId, dialog));
    }

    HeadlessPlatform platform;
    ui::TemplateLibrary templates{resources::DialogTemplateTexts()};
    ApplicationContext context{platform.Services, templates};
    ui::Dialog dialog;
};

TEST_F(FileCommandsTest, SelectOpensInDatWithTheLastChosenNameAndFillsTheNameField) {
    context.Toolkit.SetLogical(dialog, main_dialog::View, false, ui::ENABLED);
    context.Toolkit.SetLogical(dialog, main_dialog::Create, false, ui::ENABLED);

    // The loop uses the first three answers (a pick, a cancel, a pick), and the fourth serves the
    // later call.
    platform.Answers = {"/work/Dat/a.dat", std::nullopt, "/work/Dat/b.dat", "/work/Dat/c\nd.dat"};
    for (int use = 0; use < 3; ++use) {
        SelectGeometryFile(context, dialog);
    }
    // Each call asks the chooser once, a cancelled one included.
    ASSERT_EQ(platform.Requests.size(), 3u);
    EXPECT_EQ(platform.Requests[0].Title, "Select Geometry File (new)\".dat\"");
    EXPECT_EQ(platform.Requests[0].DefaultExtension, "dat");
    EXPECT_TRUE(platform.Requests[0].Filters.empty());
    EXPECT_EQ(platform.Requests[0].InitialFolder, "/work/Dat/");
    EXPECT_EQ(platform.Requests[0].FileName, "");
    EXPECT_EQ(platform.Requests[1].FileName, "/work/Dat/a.dat");
    EXPECT_EQ(platform.Requests[2].FileName, "/work/Dat/a.dat") << "a cancel forgets nothing";

    EXPECT_EQ(context.Store.General.GeometryFileName, "/work/Dat/b.dat");
    EXPECT_EQ(context.Toolkit.GetText(dialog, main_dialog::FileName), "/work/Dat/b.dat");
    // Naming a file enables View.
    EXPECT_TRUE(context.Toolkit.GetLogical(dialog, main_dialog::View, ui::ENABLED));
    EXPECT_FALSE(context.Toolkit.GetLogical(dialog, main_dialog::Create, ui::ENABLED))
        << "no counts yet";

    // A name with a line break in it names the file chosen; only its one-line field shows a
    // blank there.
    SelectGeometryFile(context, dialog);
    EXPECT_EQ(context.Store.General.GeometryFileName, "/work/Dat/c\nd.dat");
    EXPECT_EQ(context.Toolkit.GetText(dialog, main_dialog::FileName), "/work/Dat/c d.dat");
}

TEST_F(FileCommandsTest, LoadOpensInDatOnDataFilesWithTheLastChosenNameAndUnticksNewLoad) {
    // A cancel, a file in a folder that does not exist, and another cancel: each call returns
    // false.
    platform.Answers = {std::nullopt, "/no/such/folder/a.dat", std::nullopt};
    for (int use = 0; use < 3; ++use) {
        context.Toolkit.SetLogical(dialog, main_dialog::NewLoad, true);
        EXPECT_FALSE(LoadGeometryFile(context, dialog));
        EXPECT_FALSE(context.Toolkit.GetLogical(dialog, main_dialog::NewLoad));
    }
    ASSERT_EQ(platform.Requests.size(), 3u);
    EXPECT_EQ(platform.Requests[0].Title, "Select Geometry File (old)\".dat\"");
    EXPECT_EQ(platform.Requests[0].Filters,
              (std::vector<ui::FileFilter>{{"Data files (*.dat)", "*.dat"},
                                           {"Drawings (*.dxf)", "*.dxf"}}));
    EXPECT_EQ(platform.Requests[0].DefaultExtension, "dat");
    EXPECT_EQ(platform.Requests[0].InitialFolder, "/work/Dat/");
    // The first call was cancelled, so the second still starts empty. The third is offered the
    // missing path, so a chosen name is kept even when loading it fails.
    EXPECT_EQ(platform.Requests[1].FileName, "");
    EXPECT_EQ(platform.Requests[2].FileName, "/no/such/folder/a.dat");
    EXPECT_FALSE(context.Store.FileLoaded);
    // The failed load leaves the stored geometry name at ".dat", not at the path that was chosen.
    EXPECT_EQ(context.Store.General.GeometryFileName, ".dat");
}

// TrimmedFileName drops trailing blanks and cuts the name at the first NUL.
TEST(TrimmedFileName, DropsPaddingAndEverythingFromANul) {
    model::GeneralData general;
    general.GeometryFileName = std::string("a b.dat   ");
    EXPECT_EQ(TrimmedFileName(general), "a b.dat");
    // The length argument is needed so that the NUL and "junk" really go into the string.
    general.GeometryFileName = std::string("x.dat\0junk", 10);
    EXPECT_EQ(TrimmedFileName(general), "x.dat");
}

}  // namespace
}  // namespace quillon::app
