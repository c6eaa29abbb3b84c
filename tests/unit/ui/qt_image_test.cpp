#include <gtest/gtest.h>

#include <filesystem>

#include "tests/unit/support/scratch_folder.h"
#include "ui/qt/qt_image.h"

namespace quillon::ui::qt {
namespace {

const std::filesystem::path Images = QUILLON_IMAGES;

std::shared_ptr<const QtImage> Loaded(const std::filesystem::path& file, ImageKind kind) {
    return std::dynamic_pointer_cast<const QtImage>(QtImageLoader().Load(file, kind));
}

// Every size of an icon file is there for the buttons to choose from; a bitmap shows at its own
// size.
TEST(QtImageLoader, LoadsEverySizeOfAnIconAndABitmapAsItIs) {
    const auto icon = Loaded(Images / "Open.ico", ImageKind::Icon);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Icon().availableSizes(),
              (QList<QSize>{QSize(32, 32), QSize(48, 48), QSize(16, 16)}));
    const auto bitmap = Loaded(Images / "LoadX.bmp", ImageKind::Bitmap);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->NaturalSize(), QSize(48, 32));
}

// What is no picture, or no regular file, is a missing picture, told at once: a FIFO would wait
// for a writer for good, a device never end.
TEST(QtImageLoader, NothingFromWhatIsNoPictureOrNoRegularFile) {
    const test::ScratchFolder folder;
    test::Put(folder / "broken.ico", "not a picture");
    EXPECT_FALSE(Loaded(folder / "broken.ico", ImageKind::Icon));
    for (const std::filesystem::path& other : folder.NotRegularFiles()) {
        EXPECT_FALSE(Loaded(other, ImageKind::Icon)) << other;
        EXPECT_FALSE(Loaded(other, ImageKind::Bitmap)) << other;
    }
}

}  // namespace
}  // namespace quillon::ui::qt
