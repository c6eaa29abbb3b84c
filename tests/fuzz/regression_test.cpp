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

// What a target is replayed on: every Geometry File under tests/, where the fuzzers start from,
// and every input the target was ever found failing on, kept under tests/fuzz/regressions/.
std::vector<std::filesystem::path> ReplayedInputs(const char* target) {
    namespace fs = std::filesystem;
    const fs::path tests = QUILLON_TESTS;
    const fs::path kept = tests / "fuzz" / "regressions" / target;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(tests)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".dat" || path.parent_path() == kept)) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Each input is held in a block of exactly its size, as the fuzzer holds it, so that the address
// sanitizer catches a read past its end here too.
void Replay(const char* target, Finding (*check)(std::string_view)) {
    const std::vector<std::filesystem::path> inputs = ReplayedInputs(target);
    ASSERT_FALSE(inputs.empty());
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
