/*
 * Exercises ReplaceFileContent, which gives a path a whole new content and reports whether it did.
 * Each test builds files, links or special nodes in the fixture's scratch folder, makes the call,
 * then checks content, inode, owner, mode, attributes and the folder listing, so that a stray
 * temporary or a replaced link would show. A new inode after the call means the content went
 * through a temporary put in the target's place; the same inode means it was written in place.
 * Calls that need an unprivileged caller or a file-size limit run through InChild, whose answer is
 * compared as "yes" or "no"; set-ups that need root skip otherwise.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_size_limit.h"
#include "geometry_file/writer.h"
#include "tests/unit/support/child_process.h"
#include "tests/unit/support/extended_attributes.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::geometry_file {
namespace {

namespace fs = std::filesystem;
using test::Content;
using test::InChild;
using test::Nobody;
using test::NoGroup;
using test::Put;

// Every test writes under folder_, and most end by comparing the whole listing, so any temporary
// left beside the target fails them.
class ReplaceFileContentTest : public ::testing::Test {
  protected:
    static std::set<std::string> Listing(const fs::path& folder) { return test::NamesIn(folder); }
    std::set<std::string> Listing() const { return Listing(folder_.Path()); }

    // lstat rather than stat, so that a link is described as itself and not as what it names; a
    // failed call is reported as a test failure and the zeroed status is still returned.
    static struct stat Status(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        return status;
    }

    // A folder in which anyone may make and remove files.
    fs::path SharedFolder() const {
        // The mode is set by chmod after the folder is made because the mode given at creation is
        // narrowed by the umask; with 0777 the folder does not stop a temporary, so owner or
        // attribute is left as the reason to write in place.
        const fs::path shared = folder_ / "shared";
        fs::create_directory(shared);
        EXPECT_EQ(chmod(shared.c_str(), 0777), 0);
        return shared;
    }

    test::ScratchFolder folder_;
};

TEST_F(ReplaceFileContentTest, CreatesOrReplacesTheWholeFile) {
    const fs::path target = folder_ / "frame.dat";
    // The CR LF line ends must arrive unchanged: the content is taken as bytes.
    ASSERT_TRUE(ReplaceFileContent(target, "first\r\nsecond\r\n"));
    EXPECT_EQ(Content(target), "first\r\nsecond\r\n");

    // 5000 old bytes followed by a seven-byte content checks that no tail of the old file
    // survives.
    Put(target, std::string(5000, 'x'));
    // An unusual mode that must still hold after the replacement.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileContent(target, "short\r\n"));
    EXPECT_EQ(Content(target), "short\r\n");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // An empty content leaves an empty file under the same name, not a missing one.
    ASSERT_TRUE(ReplaceFileContent(target, ""));
    EXPECT_EQ(Content(target), "");
    EXPECT_EQ(Listing(), (std::set<std::string>{"frame.dat"}));
}

TEST_F(ReplaceFileContentTest, TakesNamesAsLongAsTheSystemDoes) {
    // 246 + 4 = 250 bytes: a long name that an existing file of mode 0640 must keep through the
    // replacement.
    const std::string name250 = std::string(246, 'n') + ".dat";
    Put(folder_ / name250, "old");
    fs::permissions(folder_ / name250, fs::perms(0640));
    ASSERT_TRUE(ReplaceFileContent(folder_ / name250, "new"));
    EXPECT_EQ(Content(folder_ / name250), "new");
    EXPECT_EQ(Status(folder_ / name250).st_mode & 07777, 0640u);

    // 251 + 4 = 255 bytes, the longest single name common Linux file systems take; this file does
    // not exist yet and is made.
    const std::string name255 = std::string(251, 'm') + ".dat";
    ASSERT_TRUE(ReplaceFileContent(folder_ / name255, "made"));
    EXPECT_EQ(Content(folder_ / name255), "made");
    EXPECT_EQ(Listing(), (std::set<std::string>{name250, name255}));
}

TEST_F(ReplaceFileContentTest, ReplacedFileKeepsItsOwner) {
    // Only root can chown the target to Nobody; the replaced file must still belong to Nobody and
    // NoGroup with mode 0640.
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const fs::path target = folder_ / "theirs.dat";
    Put(target, "old");
    ASSERT_EQ(chown(target.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileContent(target, "new"));
    EXPECT_EQ(Content(target), "new");
    const struct stat status = Status(target);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, NoGroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ReplaceFileContentTest, WritesThroughALinkAndKeepsIt) {
    Put(folder_ / "real.dat", "old");
    // The link must stay a link and the file it names gets the content; the listing shows that no
    // third file was made.
    fs::create_symlink(folder_ / "real.dat", folder_ / "link.dat");
    ASSERT_TRUE(ReplaceFileContent(folder_ / "link.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.dat"));
    EXPECT_EQ(Content(folder_ / "real.dat"), "new");
    EXPECT_EQ(Listing(), (std::set<std::string>{"link.dat", "real.dat"}));
}

// A link that names nothing yet: the file is made where it points, from the link's own folder
// when it points relatively, also through a chain of links.
TEST_F(ReplaceFileContentTest, WritesThroughALinkThatNamesNothingYet) {
    fs::create_directory(folder_ / "sub");
    struct Case {
        std::string Link;
        fs::path PointsTo;
        std::string Made;
    };
    // chain.dat names relative.dat, itself a link read from folder_, so its file lands at
    // sub/made-relative.dat; sub/up.dat names ../made-up.dat, read from sub, so that file is made
    // in folder_ itself.
    const Case cases[] = {
        {"absolute.dat", folder_ / "made-absolute.dat", "made-absolute.dat"},
        {"relative.dat", "sub/made-relative.dat", "sub/made-relative.dat"},
        {"sub/up.dat", "../made-up.dat", "made-up.dat"},
        {"chain.dat", "relative.dat", "sub/made-relative.dat"},
    };
    for (const Case& c : cases) {
        // All links exist before the first call; chain.dat is handled after relative.dat, so by
        // then it replaces a file already made, through two links.
        fs::create_symlink(c.PointsTo, folder_ / c.Link);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        ASSERT_TRUE(ReplaceFileContent(folder_ / c.Link, "new " + c.Link));
        // With an error code read_symlink returns an empty path instead of throwing if the call
        // had replaced the link by a file, and the comparison then fails.
        std::error_code notALink;
        EXPECT_EQ(fs::read_symlink(folder_ / c.Link, notALink), c.PointsTo);
        EXPECT_EQ(Content(folder_ / c.Made), "new " + c.Link);
    }
    // Only the links and the files they name are present: no temporary is left at either level.
    EXPECT_EQ(Listing(), (std::set<std::string>{"absolute.dat", "chain.dat", "made-absolute.dat",
                                                "made-up.dat", "relative.dat", "sub"}));
    EXPECT_EQ(Listing(folder_ / "sub"), (std::set<std::string>{"made-relative.dat", "up.dat"}));
}

// Every name of a file with several keeps naming it, and it has the new content under each.
TEST_F(ReplaceFileContentTest, KeepsEveryNameOfAFileWithSeveral) {
    Put(folder_ / "first.dat", "old content");
    fs::create_hard_link(folder_ / "first.dat", folder_ / "second.dat");
    // The one inode both names share.
    const ino_t file = Status(folder_ / "first.dat").st_ino;
    for (const char* name : {"first.dat", "second.dat"}) {
        SCOPED_TRACE(name);
        const std::string content = std::string("new content through ") + name;
        // Through either name, both names must still show the same inode and the new content,
        // which rules out a temporary put in place of one name.
        ASSERT_TRUE(ReplaceFileContent(folder_ / name, content));
        for (const char* other : {"first.dat", "second.dat"}) {
            EXPECT_EQ(Content(folder_ / other), content) << other;
            EXPECT_EQ(Status(folder_ / other).st_ino, file) << other;
        }
    }
    // A link count of 2 shows that neither name was dropped.
    EXPECT_EQ(Status(folder_ / "first.dat").st_nlink, 2u);
    EXPECT_EQ(Listing(), (std::set<std::string>{"first.dat", "second.dat"}));
}

// The rename of a temporary would drop them, so the temporary takes them over.
TEST_F(ReplaceFileContentTest, ReplacedFileKeepsItsAttributesAndAccessList) {
    const fs::path target = folder_ / "frame.dat";
    Put(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // Skips where the file system takes no user attribute; an empty reason means the attribute was
    // set.
    if (const std::string why = test::SetAttribute(target, "user.quillon", "kept"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // The reason is kept, not acted on at once, so the checks below still run before a refusal of
    // the access list skips the test.
    const std::string why = test::SetAttribute(target, test::AccessListAttribute,
                                               test::AccessListGrantingRead(Nobody, 0640));
    const struct stat before = Status(target);
    const std::optional<std::string> list = test::Attribute(target, test::AccessListAttribute);

    ASSERT_TRUE(ReplaceFileContent(target, "new"));
    EXPECT_EQ(Content(target), "new");
    const struct stat after = Status(target);
    // A new inode shows this call went through a temporary, so mode, attribute and access list had
    // to be carried over to it.
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced through a temporary";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(test::Attribute(target, "user.quillon"), "kept");
    // Compared with the list as read before the call, whatever that was.
    EXPECT_EQ(test::Attribute(target, test::AccessListAttribute), list);
    EXPECT_EQ(Listing(), (std::set<std::string>{"frame.dat"}));
    // Skipped only after the other checks passed, to report that the access list itself could not
    // be tried.
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
}

// An unprivileged user may not set an attribute of the security names, though it may read it:
// such a file is written where it is, and so keeps it.
TEST_F(ReplaceFileContentTest, WritesInPlaceWhenAnAttributeCannotBeTakenOver) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs an attribute that only root can set";
    }
    const fs::path shared = SharedFolder();
    Put(shared / "labelled.dat", "old content");
    // The file belongs to Nobody and carries a security attribute only root can set.
    ASSERT_EQ(chown((shared / "labelled.dat").c_str(), Nobody, NoGroup), 0);
    if (const std::string why =
            test::SetAttribute(shared / "labelled.dat", "security.quillon", "label");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ino_t file = Status(shared / "labelled.dat").st_ino;

    // The child cannot set that attribute on a temporary, so success must come from writing in
    // place; the unchanged inode and surviving label below confirm it.
    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(shared / "labelled.dat", "new"); }),
              "yes");
    EXPECT_EQ(Content(shared / "labelled.dat"), "new");
    EXPECT_EQ(Status(shared / "labelled.dat").st_ino, file);
    EXPECT_EQ(test::Attribute(shared / "labelled.dat", "security.quillon"), "label");
    EXPECT_EQ(Listing(shared), (std::set<std::string>{"labelled.dat"}));
}

TEST_F(ReplaceFileContentTest, FailsCleanlyWhereNoFileCanBe) {
    Put(folder_ / "kept.dat", "kept");
    fs::create_directory(folder_ / "folder.dat");
    Put(folder_ / "folder.dat" / "inside", "inside");
    fs::create_symlink(folder_ / "missing" / "frame.dat", folder_ / "astray.dat");
    fs::create_symlink("loop.dat", folder_ / "loop.dat");

    // The folder named does not exist, so no file can be made there.
    EXPECT_FALSE(ReplaceFileContent(folder_ / "missing" / "frame.dat", "text"));
    EXPECT_FALSE(ReplaceFileContent(folder_ / "folder.dat", "text"));
    // A path that ends in a separator names no file.
    EXPECT_FALSE(ReplaceFileContent(folder_ / "", "text"));
    EXPECT_FALSE(ReplaceFileContent("", "text"));
    // 252 + 4 = 256 bytes, one past the 255 the test above shows is taken.
    EXPECT_FALSE(ReplaceFileContent(folder_ / (std::string(252, 'c') + ".dat"), "text"))
        << "a name of 256 bytes";
    // Fails like the direct path it names, and the link is left as it was.
    EXPECT_FALSE(ReplaceFileContent(folder_ / "astray.dat", "text")) << "a link into no folder";
    // A link naming itself must fail rather than be followed without end.
    EXPECT_FALSE(ReplaceFileContent(folder_ / "loop.dat", "text"));

    // Nothing was made or removed: both links remain links and the folder's file is untouched.
    EXPECT_EQ(Listing(),
              (std::set<std::string>{"kept.dat", "folder.dat", "astray.dat", "loop.dat"}));
    EXPECT_TRUE(fs::is_symlink(folder_ / "astray.dat"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "loop.dat"));
    EXPECT_EQ(Content(folder_ / "kept.dat"), "kept");
    EXPECT_EQ(Content(folder_ / "folder.dat" / "inside"), "inside");
}

// Folders that exist all the way down, so that only the length of the whole path is wrong.
// They are made and removed one level at a time: the whole path is too long for either.
TEST_F(ReplaceFileContentTest, RefusesAPathLongerThanTheSystemTakes) {
    const std::string step(200, 'f');
    fs::path path = folder_.Path();
    // Each level is held as an O_PATH descriptor and the next is made through it with the *at
    // calls, so no call is ever given the whole path, which passes the 4096-byte limit Linux puts
    // on a path.
    std::vector<int> levels{open(folder_.Path().c_str(), O_PATH | O_DIRECTORY)};
    // Each level adds 201 bytes, a separator and 200 letters, so the loop stops at the first depth
    // past 4096 bytes, or early if openat fails.
    while (path.native().size() <= 4096 && levels.back() >= 0) {
        ASSERT_EQ(mkdirat(levels.back(), step.c_str(), 0755), 0);
        levels.push_back(openat(levels.back(), step.c_str(), O_PATH | O_DIRECTORY));
        path /= step;
    }
    // A failed openat ends the loop early, and the test stops here rather than go on with a
    // shorter path.
    ASSERT_GE(levels.back(), 0);
    EXPECT_FALSE(ReplaceFileContent(path / "deep.dat", "text"));
    // Looked up through the deepest descriptor, since the full path cannot be used to look.
    EXPECT_EQ(faccessat(levels.back(), "deep.dat", F_OK, 0), -1) << "nothing was written";
    // The deepest level has no folder below it, so its descriptor is only closed.
    close(levels.back());
    levels.pop_back();
    for (; !levels.empty(); levels.pop_back()) {
        // Each remaining descriptor removes the step folder just below it, innermost first; the
        // first entry, the scratch folder itself, removes the top one.
        EXPECT_EQ(unlinkat(levels.back(), step.c_str(), AT_REMOVEDIR), 0);
        close(levels.back());
    }
}

TEST_F(ReplaceFileContentTest, NeverReplacesAnythingButARegularFile) {
    ASSERT_EQ(mkfifo((folder_ / "fifo.dat").c_str(), 0666), 0);
    // A bound Unix socket leaves a socket node at socket.dat.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder_ / "socket.dat").string();
    // sun_path has a fixed size; a longer scratch path could not be bound, so the test stops
    // instead of cutting it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A link to the FIFO checks that the type is judged on what the link names.
    fs::create_symlink(folder_ / "fifo.dat", folder_ / "link.dat");

    // Without a reader, a FIFO opened for writing would wait for one for ever.
    for (const char* name : {"fifo.dat", "socket.dat", "link.dat"}) {
        EXPECT_FALSE(ReplaceFileContent(folder_ / name, "text")) << name;
    }
    // Closed only after the calls, so the socket node was in use throughout.
    close(listener);
    // Each special node keeps its type: none was replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(Status(folder_ / "fifo.dat").st_mode));
    EXPECT_TRUE(S_ISSOCK(Status(folder_ / "socket.dat").st_mode));
    EXPECT_EQ(Listing(), (std::set<std::string>{"fifo.dat", "socket.dat", "link.dat"}));
}

TEST_F(ReplaceFileContentTest, NeverReplacesADeviceNode) {
    const fs::path node = folder_ / "null.dat";
    // Making a character device node needs privilege; elsewhere the test skips with the system's
    // reason.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    }
    EXPECT_FALSE(ReplaceFileContent(node, "text"));
    const struct stat status = Status(node);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    // The device numbers are unchanged as well as the type.
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
    EXPECT_EQ(Listing(), (std::set<std::string>{"null.dat"}));
}

// A folder that takes no new file: as root, the test acts as an unprivileged user.
TEST_F(ReplaceFileContentTest, WritesInPlaceWhereTheFolderTakesNoNewFile) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    Put(locked / "open.dat", std::string(5000, 'x'));
    // 0646 lets others write the file, though the folder will not take new names.
    ASSERT_EQ(chmod((locked / "open.dat").c_str(), 0646), 0);
    Put(locked / "protected.dat", "protected");
    ASSERT_EQ(chmod((locked / "protected.dat").c_str(), 0444), 0);
    // 0555 lets no one but root add or remove a name in the folder, so the unprivileged child can
    // make no temporary there.
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    const struct stat before = Status(locked / "open.dat");

    // Success must come from writing in place: same inode, same owner, mode 0646 kept, and the
    // 5000 old bytes cut to the seven new ones.
    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(locked / "open.dat", "short\r\n"); }),
              "yes");
    EXPECT_EQ(Content(locked / "open.dat"), "short\r\n");
    const struct stat after = Status(locked / "open.dat");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0646u);

    // A read-only file in a folder that takes no new name: neither way is open, so the call fails.
    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(locked / "protected.dat", "text"); }),
              "no");
    // No file of that name exists and none can be made in the locked folder.
    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(locked / "new.dat", "text"); }),
              "no");
    EXPECT_EQ(Content(locked / "protected.dat"), "protected");
    EXPECT_EQ(Listing(locked), (std::set<std::string>{"open.dat", "protected.dat"}));
}

// An unprivileged user cannot give a temporary file to the owner of the one it replaces.
TEST_F(ReplaceFileContentTest, WritesInPlaceWhenTheOwnerCannotBeKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another user, which only root can set up";
    }
    const fs::path shared = SharedFolder();
    Put(shared / "root.dat", "old content");
    // A root-owned file that anyone may write, in a folder where the child could make a temporary
    // but not give it to root.
    ASSERT_EQ(chmod((shared / "root.dat").c_str(), 0666), 0);

    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(shared / "root.dat", "new"); }),
              "yes");
    EXPECT_EQ(Content(shared / "root.dat"), "new");
    // The owner is still root, so the content went in place.
    EXPECT_EQ(Status(shared / "root.dat").st_uid, 0u);
    EXPECT_EQ(Listing(shared), (std::set<std::string>{"root.dat"}));
}

// A write that fails part way, as on a full disk; here past the file-size limit, in a process
// that, as the program does, outlives the signal of that limit.
TEST_F(ReplaceFileContentTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    // 3000 old bytes lie under the 4096-byte limit and 9000 new ones go past it, so the write
    // fails part way.
    const std::string old(3000, 'o');
    const std::string longer(9000, 'n');
    Put(folder_ / "frame.dat", old);
    EXPECT_EQ(InChild({.MaxFileSize = 4096},
                      [&] {
                          // Called in the child only, before the replacement, so the test process
                          // is left as it was.
                          files::FailWritesPastFileSizeLimit();
                          return ReplaceFileContent(folder_ / "frame.dat", longer);
                      }),
              "no");
    // The old 3000 bytes are still whole and no temporary is left beside them.
    EXPECT_EQ(Content(folder_ / "frame.dat"), old);
    EXPECT_EQ(Listing(), (std::set<std::string>{"frame.dat"}));

    // Written in place, the failure is reported before the old content is touched.
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    Put(locked / "open.dat", old);
    ASSERT_EQ(chmod((locked / "open.dat").c_str(), 0666), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    EXPECT_EQ(InChild({.Unprivileged = true, .MaxFileSize = 4096},
                      [&] {
                          files::FailWritesPastFileSizeLimit();
                          return ReplaceFileContent(locked / "open.dat", longer);
                      }),
              "no");
    EXPECT_EQ(Content(locked / "open.dat"), old);
    EXPECT_EQ(Listing(locked), (std::set<std::string>{"open.dat"}));
}

// A content made as it is written arrives whole, through a temporary and in place, where it is
// made twice, once for its size.
TEST_F(ReplaceFileContentTest, WritesAContentMadeInPieces) {
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        expected += std::to_string(i) + "\r\n";
    }
    // Each piece goes to the sink, and a false from it stops the writer at once; the 20000 pieces
    // make 30 + 360 + 4500 + 54000 + 70000 = 128890 bytes.
    const ContentWriter content = [](const TextSink& sink) {
        for (int i = 0; i < 20000; ++i) {
            if (!sink(std::to_string(i) + "\r\n")) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(ReplaceFileContent(folder_ / "frame.dat", content));
    EXPECT_EQ(Content(folder_ / "frame.dat"), expected);

    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    // The old file is 500 bytes longer than the new content, so writing in place must also cut its
    // tail.
    Put(locked / "open.dat", std::string(expected.size() + 500, 'o'));
    ASSERT_EQ(chmod((locked / "open.dat").c_str(), 0666), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    // In the locked folder no temporary can be made, so this success is the in-place route with
    // the same writer.
    EXPECT_EQ(InChild({.Unprivileged = true},
                      [&] { return ReplaceFileContent(locked / "open.dat", content); }),
              "yes");
    EXPECT_EQ(Content(locked / "open.dat"), expected);
}

// A content whose making stops part way replaces nothing.
TEST_F(ReplaceFileContentTest, AContentThatStopsLeavesTheOldFile) {
    Put(folder_ / "frame.dat", "old");
    // The sink takes one piece, then the writer reports false, so something had been accepted
    // before the stop.
    EXPECT_FALSE(ReplaceFileContent(
        folder_ / "frame.dat", [](const TextSink& sink) { return sink("new part") && false; }));
    EXPECT_EQ(Content(folder_ / "frame.dat"), "old");
    EXPECT_EQ(Listing(), (std::set<std::string>{"frame.dat"}));
}

}  // namespace
}  // namespace quillon::geometry_file
