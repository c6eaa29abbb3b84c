/*
 * Tests that CopyExtendedAttributes makes the second descriptor's extended attributes match the
 * first's. Attributes missing from the source are removed, and values, empty ones and access lists
 * included, are copied. A second test runs the copy in an unprivileged child and checks that a
 * root-only security attribute blocks the copy only when the two values differ. The tests skip
 * when the file system or the user cannot set the attributes they need.
 */
#include "files/extended_attributes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/unit/support/child_process.h"
#include "tests/unit/support/extended_attributes.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::files {
namespace {

namespace fs = std::filesystem;
using test::AccessListAttribute;
using test::Attribute;

// O_CLOEXEC keeps the descriptor from leaking into the child processes that InChild starts.
Descriptor OpenToWrite(const fs::path& file) {
    return Descriptor(open(file.c_str(), O_WRONLY | O_CLOEXEC));
}

// The other file loses what the first lacks, an access list taken over from its folder among
// them, and gains what the first has, an empty value and an access list among them.
TEST(CopyExtendedAttributes, GivesTheOtherFileExactlyTheFirstOnesAttributes) {
    const test::ScratchFolder folder;
    test::Put(folder / "bare.dat", "bare");
    test::Put(folder / "from.dat", "from");
    // SetAttribute returns an empty string on success and a reason otherwise. A refusal here means
    // the file system keeps no user attributes, so the test is skipped rather than failed.
    if (const std::string why = test::SetAttribute(folder / "from.dat", "user.quillon", "kept");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    ASSERT_EQ(test::SetAttribute(folder / "from.dat", "user.empty", ""), "");
    const std::string list = test::AccessListGrantingRead(test::Nobody, 0640);
    // Both the file's list and the folder's default list must be accepted; with the folder's
    // default list in place, to.dat is created after it and inherits an access list.
    const bool accessLists =
        test::SetAttribute(folder / "from.dat", AccessListAttribute, list).empty() &&
        test::SetAttribute(folder.Path(), test::DefaultAccessListAttribute, list).empty();
    test::Put(folder / "to.dat", "to");
    ASSERT_EQ(test::SetAttribute(folder / "to.dat", "user.stale", "stale"), "");
    if (accessLists) {
        // This confirms that to.dat really has an inherited list before the copy, so the check
        // after it proves the copy removed it.
        ASSERT_NE(Attribute(folder / "to.dat", AccessListAttribute), std::nullopt)
            << "taken over from the folder";
    }

    // Copying from a file with none of these attributes must clear to.dat of both the stale user
    // attribute and the inherited list.
    EXPECT_TRUE(
        CopyExtendedAttributes(OpenToWrite(folder / "bare.dat"), OpenToWrite(folder / "to.dat")));
    EXPECT_EQ(Attribute(folder / "to.dat", "user.stale"), std::nullopt);
    EXPECT_EQ(Attribute(folder / "to.dat", AccessListAttribute), std::nullopt);

    EXPECT_TRUE(
        CopyExtendedAttributes(OpenToWrite(folder / "from.dat"), OpenToWrite(folder / "to.dat")));
    EXPECT_EQ(Attribute(folder / "to.dat", "user.quillon"), "kept");
    EXPECT_EQ(Attribute(folder / "to.dat", "user.empty"), "");
    EXPECT_EQ(Attribute(folder / "to.dat", "user.stale"), std::nullopt);
    // The skip comes after the user-attribute checks, so those checks still count on file systems
    // without access lists.
    if (!accessLists) {
        GTEST_SKIP() << "the file system of " << folder.Path() << " keeps no access lists";
    }
    EXPECT_EQ(Attribute(folder / "to.dat", AccessListAttribute), list);
}

// A security label, which only a privileged user may set, that the other file already has: an
// unprivileged user can copy the attributes as long as that label is the same.
TEST(CopyExtendedAttributes, LeavesAnAttributeAloneThatIsTheSameAlready) {
    // Only a root process can set the security attributes this test needs.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs an attribute that only root can set";
    }
    const test::ScratchFolder folder;
    for (const char* name : {"from.dat", "same.dat", "other.dat"}) {
        test::Put(folder / name, name);
        // The files are handed to test::Nobody and test::NoGroup, so they do not belong to root
        // when the unprivileged child opens them.
        ASSERT_EQ(chown((folder / name).c_str(), test::Nobody, test::NoGroup), 0);
    }
    if (const std::string why = test::SetAttribute(folder / "from.dat", "security.quillon", "a");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    ASSERT_EQ(test::SetAttribute(folder / "same.dat", "security.quillon", "a"), "");
    ASSERT_EQ(test::SetAttribute(folder / "other.dat", "security.quillon", "b"), "");
    const auto copyTo = [&folder](const char* name) {
        // InChild reports the child's result as text: "yes" for true and "no" for false.
        return test::InChild({.Unprivileged = true}, [&] {
            return CopyExtendedAttributes(OpenToWrite(folder / "from.dat"),
                                          OpenToWrite(folder / name));
        });
    };
    EXPECT_EQ(copyTo("same.dat"), "yes");
    EXPECT_EQ(copyTo("other.dat"), "no");
    // A failed copy must leave the target's differing label unchanged.
    EXPECT_EQ(Attribute(folder / "other.dat", "security.quillon"), "b");
}

}  // namespace
}  // namespace quillon::files
