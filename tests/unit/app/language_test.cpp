#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <fstream>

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

// A FIFO would block start-up and a device feed it without end.
TEST(Language, EnglishAtOnceForAnythingButARegularFile) {
    const test::ScratchFolder folder;
    for (const std::filesystem::path& other : folder.NotRegularFiles()) {
        EXPECT_EQ(ReadLanguageFile(other), "English") << other;
    }
}

}  // namespace
}  // namespace quillon::app
