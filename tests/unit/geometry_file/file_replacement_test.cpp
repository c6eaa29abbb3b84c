#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "geometry_file/writer.h"

namespace quillon::geometry_file {
namespace {

namespace fs = std::filesystem;

class ReplaceFileContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("quillon-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static std::string Content(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void Put(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path folder_;
};

TEST_F(ReplaceFileContentTest, CreatesOrReplacesTheWholeFile) {
    const fs::path target = folder_ / "frame.dat";
    ASSERT_TRUE(ReplaceFileContent(target, "first\r\nsecond\r\n"));
    EXPECT_EQ(Content(target), "first\r\nsecond\r\n");

    Put(target, std::string(5000, 'x'));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileContent(target, "short\r\n"));
    EXPECT_EQ(Content(target), "short\r\n");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(ReplaceFileContent(target, ""));
    EXPECT_EQ(Content(target), "");
    EXPECT_EQ(Listing(), (std::set<std::string>{"frame.dat"}));
}

TEST_F(ReplaceFileContentTest, WritesThroughALinkAndKeepsIt) {
    Put(folder_ / "real.dat", "old");
    fs::create_symlink(folder_ / "real.dat", folder_ / "link.dat");
    ASSERT_TRUE(ReplaceFileContent(folder_ / "link.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.dat"));
    EXPECT_EQ(Content(folder_ / "real.dat"), "new");
    EXPECT_EQ(Listing(), (std::set<std::string>{"link.dat", "real.dat"}));
}

TEST_F(ReplaceFileContentTest, FailsCleanlyWhereNoFileCanBe) {
    Put(folder_ / "kept.dat", "kept");
    fs::create_directory(folder_ / "folder.dat");
    Put(folder_ / "folder.dat" / "inside", "inside");

    EXPECT_FALSE(ReplaceFileContent(folder_ / "missing" / "frame.dat", "text"));
    EXPECT_FALSE(ReplaceFileContent(folder_ / "folder.dat", "text"));
    EXPECT_FALSE(ReplaceFileContent(folder_ / "", "text"));
    EXPECT_FALSE(ReplaceFileContent("", "text"));

    EXPECT_EQ(Listing(), (std::set<std::string>{"kept.dat", "folder.dat"}));
    EXPECT_EQ(Content(folder_ / "kept.dat"), "kept");
    EXPECT_EQ(Content(folder_ / "folder.dat" / "inside"), "inside");
}

}  // namespace
}  // namespace quillon::geometry_file
