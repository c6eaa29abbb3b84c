/*
 * Tests that OpenRegularFile opens only regular files, following symbolic links, and refuses
 * everything else with a specific errno. It also checks that opening for writing neither truncates
 * nor creates a file. ReadRegularFile is checked with and without a byte limit, and must give
 * nullopt for anything that is not a regular file.
 */
#include "files/regular_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/unit/support/scratch_folder.h"

namespace quillon::files {
namespace {

namespace fs = std::filesystem;

// The errno a refusal leaves.
int RefusalOf(const fs::path& path, Access access) {
    // errno is cleared first, so a successful open reports 0 and a refusal reports its own code
    // rather than a leftover one.
    errno = 0;
    const Descriptor file = OpenRegularFile(path, access);
    return file ? 0 : errno;
}

TEST(OpenRegularFile, OpensRegularFilesAndRefusesAllElseAtOnce) {
    const test::ScratchFolder folder;
    test::Put(folder / "plain.dat", "text");
    // The link points at plain.dat, so opening it must succeed, which shows that links to regular
    // files are followed.
    fs::create_symlink(folder / "plain.dat", folder / "link.dat");
    const std::vector<fs::path> others = folder.NotRegularFiles();
    for (const Access access : {Access::Read, Access::Write}) {
        EXPECT_EQ(RefusalOf(folder / "plain.dat", access), 0);
        EXPECT_EQ(RefusalOf(folder / "link.dat", access), 0);
        for (const fs::path& other : others) {
            EXPECT_NE(RefusalOf(other, access), 0) << other;
        }
        // Devices and FIFOs give EINVAL, while a folder gives EISDIR and a missing path gives
        // ENOENT, in both access modes.
        EXPECT_EQ(RefusalOf("/dev/null", access), EINVAL);
        EXPECT_EQ(RefusalOf(folder / "fifo.dat", access), EINVAL);
        EXPECT_EQ(RefusalOf(folder / "folder.dat", access), EISDIR);
        EXPECT_EQ(RefusalOf(folder / "missing.dat", access), ENOENT);
    }
    // Opened for writing, a file is neither cut nor made.
    EXPECT_EQ(test::Content(folder / "plain.dat"), "text");
    // A write open of a missing path fails with ENOENT and leaves no file behind.
    EXPECT_FALSE(fs::exists(folder / "missing.dat"));
}

TEST(ReadRegularFile, ReadsAllOrTheFirstBytes) {
    const test::ScratchFolder folder;
    // Longer than one read, so that the limit falls in a later one.
    const std::string first(100000, 'a');
    // The two 100000-byte runs make the file about 200 KB, so a limit can fall inside a later
    // read.
    const std::string content = first + "\n" + std::string(100000, 'b') + "\nlast";
    test::Put(folder / "long.dat", content);
    test::Put(folder / "empty.dat", "");

    EXPECT_EQ(ReadRegularFile(folder / "long.dat"), content);
    // A limit of first.size() + 1 stops exactly after the first newline, giving 100001 bytes.
    EXPECT_EQ(ReadRegularFile(folder / "long.dat", first.size() + 1), first + "\n");
    // A limit larger than the file returns the whole content, not an error.
    EXPECT_EQ(ReadRegularFile(folder / "long.dat", content.size() + 1), content);
    // A limit of zero gives an empty string rather than nullopt.
    EXPECT_EQ(ReadRegularFile(folder / "long.dat", 0), "");
    EXPECT_EQ(ReadRegularFile(folder / "empty.dat"), "");
    for (const fs::path& other : folder.NotRegularFiles()) {
        // Every path from NotRegularFiles must give nullopt, not an empty string.
        EXPECT_EQ(ReadRegularFile(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace quillon::files
