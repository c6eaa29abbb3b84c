#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/language.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::app {
namespace {

TEST(Language, RomanianOnlyForAnInitialR) {
    const std::pair<const char*, bool> cases[] = {
        {"Romanian", true}, {"romanian", true},   {"English", false},
        {"French", false},  {" Romanian", false}, {"", false},
    };
    for (const auto& [code, romanian] : cases) {
        EXPECT_EQ(UseRomanian(code), romanian) << code;
    }
    EXPECT_EQ((BilingualText{"yes", "da"}.In("rom")), "da");
}

TEST(Language, FirstLineOfTheFileCutTo20WithEnglishWhenThereIsNone) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillon-language-" + std::to_string(getpid()));
    const std::pair<const char*, const char*> cases[] = {
        {"Romanian\nEnglish\n", "Romanian"},
        {"romanian\r\n", "romanian"},
        {"A language name longer than twenty", "A language name long"},
        {"Limba română, aleasă de utilizator", "Limba română, aleasă"},  // whole characters
        {"", "English"},
        {"   \n", "English"},
        {"\nRomanian\n", "English"},
    };
    for (const auto& [content, expected] : cases) {
        std::ofstream(file, std::ios::binary) << content;
        EXPECT_EQ(ReadLanguageFile(file), expected) << content;
    }
    std::filesystem::remove(file);
    EXPECT_EQ(ReadLanguageFile(file), "English") << "a missing file";
    EXPECT_EQ(ReadLanguageFile(std::filesystem::temp_directory_path()), "English")
        << "a folder cannot be read";
}

// The bytes this process has read so far, as the kernel counts them.
std::uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t count = 0;
    while (io >> name >> count && name != "rchar:") {
    }
    return count;
}

// A huge language file, here one of a gigabyte that takes no disk, is read no further than its
// name needs: read whole it would exhaust the memory.
TEST(Language, OnlyTheStartOfAHugeFileIsRead) {
    const test::ScratchFolder folder;
    const std::filesystem::path file = folder / "language.dat";
    test::Put(file, "Romanian" + std::string(20, ' '));
    std::filesystem::resize_file(file, std::uint64_t{1} << 30);
    const std::uint64_t before = BytesRead();
    EXPECT_EQ(ReadLanguageFile(file), "Romanian" + std::string(12, ' '));
    EXPECT_LE(BytesRead() - before, 64u << 10);
}

// A FIFO would block start-up and a device feed it without end.
TEST(Language, EnglishAtOnceForAnythingButARegularFile) {
    const test::ScratchFolder folder;
    for (const std::filesystem::path& other : folder.NotRegularFiles()) {
        EXPECT_EQ(ReadLanguageFile(other), "English") << other;
    }
}

}  // namespace
}  // namespace quillon::app
