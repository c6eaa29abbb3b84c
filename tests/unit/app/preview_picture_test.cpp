/*
 * Tests SavePreviewPicture, which asks the chooser for a name and writes the preview there. The
 * headless renderer writes only its format's name, so each file's content shows which format was
 * picked. The name's last extension chooses the format in any letter case: svg, png or dxf. Any
 * other extension gets ".png" appended. A cancel writes nothing, and a name that cannot be written
 * gives a single error message in the context's language.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/preview_window.h"
#include "exchange/drawing_export.h"
#include "headless_platform.h"
#include "resources/dialog_template_texts.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::app {
namespace {

class PreviewPictureTest : public ::testing::Test {
  protected:
    // The scratch folder is the data directory, so the chooser is expected to open there.
    void SetUp() override { context.DataDirectory = folder.Path(); }

    test::ScratchFolder folder;
    HeadlessPlatform platform;
    ui::TemplateLibrary templates{resources::DialogTemplateTexts()};
    ApplicationContext context{platform.Services, templates};
    ui::Drawing picture;
    ui::Orientation orientation;
};

TEST_F(PreviewPictureTest, TheNameChoosesTheFormatAndTheChooserOpensWithTheLastOne) {
    struct Case {
        const char* chosen;
        const char* written;
        std::string content;
    };
    // The empty problem draws nothing: only the header, layers and units are written.
    const std::string emptyDrawing = exchange::DrawingText({});
    // "c.SVG" shows the case is ignored. "d.jpg" and "e.svg.txt" show that only the last extension
    // counts and that ".png" is appended, not swapped in.
    const Case cases[] = {
        {"a.png", "a.png", "png"},
        {"b.svg", "b.svg", "svg"},
        {"c.SVG", "c.SVG", "svg"},
        {"d.jpg", "d.jpg.png", "png"},
        {"e.svg.txt", "e.svg.txt.png", "png"},
        {"f.Dxf", "f.Dxf", emptyDrawing},
    };
    // The chooser is offered the name chosen last, empty on first use.
    std::string previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const std::string chosen = (folder / c.chosen).string();
        platform.Answers = {chosen};
        SavePreviewPicture(context, picture, orientation);
        EXPECT_EQ(test::Content(folder / c.written), c.content);
        ASSERT_FALSE(platform.Requests.empty());
        const ui::FileChooserRequest& request = platform.Requests.back();
        EXPECT_EQ(request.FileName, previous);
        EXPECT_EQ(request.InitialFolder, folder.Path());
        EXPECT_EQ(request.Filters, (std::vector<ui::FileFilter>{{"Pictures", "*.png *.svg"},
                                                                {"Drawings", "*.dxf"}}));
        EXPECT_EQ(request.DefaultExtension, "png");
        previous = chosen;
    }
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "d.jpg"));
}

TEST_F(PreviewPictureTest, ACancelWritesNothingAndANameNoFileCanTakeIsReported) {
    platform.Answers = {std::nullopt};
    SavePreviewPicture(context, picture, orientation);
    EXPECT_EQ(test::NamesIn(folder.Path()).size(), 0u);
    EXPECT_TRUE(platform.Messages.empty());

    // A folder named taken.png stands where the file would go. The other names are over 300
    // characters long, or lie in a missing folder, as a picture and as a drawing.
    std::filesystem::create_directory(folder / "taken.png");
    for (const std::string& name :
         {(folder / "taken.png").string(), (folder / std::string(300, 'n')).string() + ".png",
          (folder / "missing" / "x.png").string(), (folder / "missing" / "x.dxf").string()}) {
        SCOPED_TRACE(name);
        platform.Messages.clear();
        platform.Answers = {name};
        SavePreviewPicture(context, picture, orientation);
        ASSERT_EQ(platform.Messages.size(), 1u);
        EXPECT_EQ(platform.Messages[0].Caption, "Preview Message");
        EXPECT_EQ(platform.Messages[0].Text, "Cannot write the picture: " + name);
        EXPECT_EQ(platform.Messages[0].Kind, ui::MessageKind::Error);
    }
    // A failed save leaves nothing behind and does not touch the folder in the way.
    EXPECT_EQ(test::NamesIn(folder.Path()), (std::set<std::string>{"taken.png"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.png"));

    // A Romanian language code switches the message text.
    context.LanguageCode = "Romanian";
    platform.Messages.clear();
    platform.Answers = {(folder / "taken.png").string()};
    SavePreviewPicture(context, picture, orientation);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Text,
              "Imaginea nu poate fi scrisa: " + (folder / "taken.png").string());
}

}  // namespace
}  // namespace quillon::app
