#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "checks.h"

namespace quillon::fuzz {
namespace {

// The inputs a fuzz target was ever found failing on, kept under regressions/<target>/.
std::vector<std::filesystem::path> KeptInputs(const char* target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(QUILLON_FUZZ_REGRESSIONS) / target;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every kept input of a target passes its check. Each is held in a block of exactly its size, as
// the fuzzer holds it, so that the address sanitizer catches a read past its end here too.
void Replay(const char* target, Finding (*check)(std::string_view)) {
    const std::vector<std::filesystem::path> inputs = KeptInputs(target);
    ASSERT_FALSE(inputs.empty()) << "no input kept for " << target;
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream file(input, std::ios::binary);
        ASSERT_TRUE(file);
        const std::vector<char> content{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
        const auto bytes = std::make_unique_for_overwrite<char[]>(content.size());
        std::copy(content.begin(), content.end(), bytes.get());
        EXPECT_EQ(check(std::string_view(bytes.get(), content.size())), std::nullopt);
    }
}

TEST(FuzzRegressions, Reader) {
    Replay("reader", CheckReader);
}

TEST(FuzzRegressions, FreeFormatRead) {
    Replay("free_format", CheckFreeFormatRead);
}

TEST(FuzzRegressions, NumberTexts) {
    Replay("number_text", CheckNumberTexts);
}

}  // namespace
}  // namespace quillon::fuzz
