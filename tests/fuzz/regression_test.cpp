#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "seeds.h"

namespace quillon::fuzz {
namespace {

// The files a target is replayed on: every Geometry File under tests/, where the fuzzers start
// from, and the inputs kept for it under tests/fuzz/regressions/: every one it was ever found
// failing on, and small edge cases written by hand.
std::vector<std::filesystem::path> ReplayedFiles(const char* target) {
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

// The input is held in a block of exactly its size, as the fuzzer holds it, so that the address
// sanitizer catches a read past its end here too.
void ExpectNoFinding(std::string_view content, Finding (*check)(std::string_view)) {
    const auto bytes = std::make_unique_for_overwrite<char[]>(content.size());
    std::copy(content.begin(), content.end(), bytes.get());
    EXPECT_EQ(check(std::string_view(bytes.get(), content.size())), std::nullopt);
}

// Replays the target's files and the generated seeds it starts from.
void Replay(const char* target, const std::vector<Seed>& seeds,
            Finding (*check)(std::string_view)) {
    const std::vector<std::filesystem::path> files = ReplayedFiles(target);
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.string());
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file);
        const std::string content{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
        ExpectNoFinding(content, check);
    }
    ASSERT_FALSE(seeds.empty());
    for (const Seed& seed : seeds) {
        SCOPED_TRACE("generated seed " + seed.Name);
        ExpectNoFinding(seed.Bytes, check);
    }
}

TEST(FuzzRegressions, Reader) {
    Replay("reader", ReaderSeeds(), CheckReader);
}

// The free-format read starts from the reader's seeds, and keeps its own small edge cases.
TEST(FuzzRegressions, FreeFormatRead) {
    Replay("free_format", ReaderSeeds(), CheckFreeFormatRead);
}

TEST(FuzzRegressions, NumberTexts) {
    Replay("number_text", NumberTextSeeds(), CheckNumberTexts);
}

}  // namespace
}  // namespace quillon::fuzz
