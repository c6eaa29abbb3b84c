#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "app/file_commands.h"
#include "app/main_dialog.h"
#include "files/file_size_limit.h"
#include "headless_platform.h"
#include "resources/dialog_template_texts.h"
#include "tests/unit/support/child_process.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::app {
namespace {

namespace fs = std::filesystem;
using test::Content;
using test::NamesIn;
using test::Put;

// A problem of this many nodes gives a file of more than TextAtLeast bytes: far more than the
// file-size limit lets through and than the small disk has room for beside an old file.
constexpr int NodeCount = 2000;
constexpr std::size_t TextAtLeast = 50000;
constexpr rlim_t FileSizeLimit = 4096;
constexpr int DiskKilobytes = 32;

// What a Create leaves that the person sees or that decides what comes next.
struct Outcome {
    std::string Message;
    bool FileCreated = false;
    bool CancelEnabled = false;
    bool ProblemChanged = false;
};

// A problem whose file is tens of kilobytes: nodes in a row, each with its coordinates.
model::ProblemStore RowOfNodes() {
    model::ProblemStore store;
    model::GeneralData& general = store.General;
    general.NodeCount = NodeCount;
    general.ElementCount = NodeCount - 1;
    general.DofPerNode = 2;
    general.TopologyInput = 1;
    store.NodeTable = model::NodeRecordTable(NodeCount);
    for (int i = 1; i <= NodeCount; ++i) {
        store.NodeTable[i].Coordinate = {1.25f * static_cast<float>(i), 0.5f, model::NotGiven};
    }
    store.CoordinatesMark = NodeCount;
    return store;
}

class CreateUnderFaults : public ::testing::Test {
  protected:
    CreateUnderFaults() {
        context_.Store = RowOfNodes();
        EXPECT_TRUE(context_.Toolkit.InitDialog(main_dialog::TemplateId, dialog_));
    }

    // Select names the file; the problem has changed since a Create that went well, and Cancel
    // is enabled, as a failed Create must leave them.
    void Select(const fs::path& name) {
        platform_.Answers = {name.string()};
        SelectGeometryFile(context_, dialog_);
        context_.Store.FileCreated = true;
        context_.Store.ProblemChanged = true;
        context_.Toolkit.SetLogical(dialog_, main_dialog::Cancel, true, ui::ENABLED);
    }

    Outcome Create() {
        platform_.Messages.clear();
        CreateGeometryFile(context_, dialog_);
        Outcome outcome;
        EXPECT_EQ(platform_.Messages.size(), 1u);
        if (!platform_.Messages.empty()) {
            EXPECT_EQ(platform_.Messages[0].Caption, "Create Message");
            outcome.Message = platform_.Messages[0].Text;
        }
        outcome.FileCreated = context_.Store.FileCreated;
        outcome.CancelEnabled =
            context_.Toolkit.GetLogical(dialog_, main_dialog::Cancel, ui::ENABLED);
        outcome.ProblemChanged = context_.Store.ProblemChanged;
        return outcome;
    }

    // Create in a child process under the limits, set up as the program sets itself up at
    // start-up; its outcome comes back as three flags and the message.
    Outcome CreateInChild(const test::ChildLimits& limits) {
        const std::string report = test::TextFromChild(limits, [this] {
            files::FailWritesPastFileSizeLimit();
            const Outcome outcome = Create();
            return std::string{outcome.FileCreated ? '1' : '0', outcome.CancelEnabled ? '1' : '0',
                               outcome.ProblemChanged ? '1' : '0'} +
                   outcome.Message;
        });
        const bool flags = report.size() >= 3 && report.find_first_not_of("01") >= 3;
        if (!flags) {
            return {.Message = "the child reported: " + report};
        }
        return {report.substr(3), report[0] == '1', report[1] == '1', report[2] == '1'};
    }

    static void ExpectWriteError(const Outcome& outcome, const fs::path& name) {
        EXPECT_EQ(outcome.Message, "Write Error on File: " + name.string());
        EXPECT_FALSE(outcome.FileCreated);
        EXPECT_TRUE(outcome.CancelEnabled);
        EXPECT_TRUE(outcome.ProblemChanged) << "a problem not written is still to be saved";
    }

    // An old file with a content of its own, which no failed Create may touch.
    void PutOldFile(const fs::path& file, mode_t mode = 0644) {
        Put(file, oldContent_);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
    }
    void ExpectOldFile(const fs::path& file) const {
        const std::string content = Content(file);
        EXPECT_TRUE(content == oldContent_)
            << file << " changed: " << content.size() << " bytes now, beginning with \""
            << content.substr(0, 60) << "\"";
    }

    const std::string oldContent_ = std::string(3000, 'o') + "\r\n";
    test::ScratchFolder folder_;
    HeadlessPlatform platform_;
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
    ApplicationContext context_{platform_.Services, templates_};
    ui::Dialog dialog_;
};

TEST_F(CreateUnderFaults, WritesTheWholeFileWhenNothingFails) {
    const fs::path name = folder_ / "frame.dat";
    PutOldFile(name);
    Select(name);
    const Outcome outcome = Create();
    EXPECT_TRUE(outcome.Message.starts_with("Created File: " + name.string() + "\n"))
        << outcome.Message;
    EXPECT_TRUE(outcome.FileCreated);
    EXPECT_FALSE(outcome.CancelEnabled);
    EXPECT_FALSE(outcome.ProblemChanged);
    EXPECT_GT(Content(name).size(), TextAtLeast);
    EXPECT_EQ(NamesIn(folder_.Path()), (std::set<std::string>{"frame.dat"}));
}

// A write that stops part way, as on a full disk: the file-size limit cuts the first write short
// and fails the next, and its signal, which the program ignores, does not end the program.
TEST_F(CreateUnderFaults, AShortWriteIsAWriteError) {
    const fs::path old = folder_ / "old.dat";
    PutOldFile(old);
    Select(old);
    ExpectWriteError(CreateInChild({.MaxFileSize = FileSizeLimit}), old);
    ExpectOldFile(old);

    const fs::path fresh = folder_ / "new.dat";
    Select(fresh);
    ExpectWriteError(CreateInChild({.MaxFileSize = FileSizeLimit}), fresh);
    EXPECT_EQ(NamesIn(folder_.Path()), (std::set<std::string>{"old.dat"}));
}

// Where the folder takes no new file, a writable old file is written where it stands; a disk too
// full for the new text must not cost the old one.
TEST_F(CreateUnderFaults, AShortWriteInPlaceLeavesTheOldFile) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    PutOldFile(locked / "frame.dat", 0666);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    Select(locked / "frame.dat");
    ExpectWriteError(CreateInChild({.Unprivileged = true, .MaxFileSize = FileSizeLimit}),
                     locked / "frame.dat");
    ExpectOldFile(locked / "frame.dat");
    EXPECT_EQ(NamesIn(locked), (std::set<std::string>{"frame.dat"}));
}

// As root the test acts as an unprivileged user, for whom the folder's permissions count.
TEST_F(CreateUnderFaults, AReadOnlyFolderTakesNoFile) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    PutOldFile(locked / "kept.dat", 0444);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    for (const char* file : {"kept.dat", "new.dat"}) {
        SCOPED_TRACE(file);
        Select(locked / file);
        ExpectWriteError(CreateInChild({.Unprivileged = true}), locked / file);
    }
    ExpectOldFile(locked / "kept.dat");
    EXPECT_EQ(NamesIn(locked), (std::set<std::string>{"kept.dat"}));
}

// A link into a folder that does not exist names no file either.
TEST_F(CreateUnderFaults, NamesThatNoFileCanTake) {
    fs::create_directory(folder_ / "folder.dat");
    PutOldFile(folder_ / "folder.dat" / "inside.dat");
    fs::create_symlink(folder_ / "missing" / "frame.dat", folder_ / "astray.dat");
    for (const fs::path& name :
         {folder_ / "missing" / "frame.dat", folder_ / "folder.dat", folder_ / "astray.dat"}) {
        SCOPED_TRACE(name);
        Select(name);
        ExpectWriteError(Create(), name);
    }
    EXPECT_EQ(NamesIn(folder_.Path()), (std::set<std::string>{"astray.dat", "folder.dat"}));
    EXPECT_TRUE(fs::is_symlink(folder_ / "astray.dat"));
    EXPECT_EQ(NamesIn(folder_ / "folder.dat"), (std::set<std::string>{"inside.dat"}));
    ExpectOldFile(folder_ / "folder.dat" / "inside.dat");
}

TEST_F(CreateUnderFaults, ADeviceIsNeverReplaced) {
    const fs::path device = folder_ / "null.dat";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    }
    Select(device);
    ExpectWriteError(Create(), device);
    struct stat status {};
    ASSERT_EQ(lstat(device.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
    EXPECT_EQ(NamesIn(folder_.Path()), (std::set<std::string>{"null.dat"}));
}

// The file named at Select goes before Create: without its folder nothing can be written, and
// the folder is not made again; with the folder still there, the file is simply made anew.
TEST_F(CreateUnderFaults, ATargetThatVanishesAfterSelect) {
    const fs::path gone = folder_ / "gone" / "frame.dat";
    fs::create_directory(folder_ / "gone");
    PutOldFile(gone);
    Select(gone);
    fs::remove_all(folder_ / "gone");
    ExpectWriteError(Create(), gone);
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<std::string>{});

    const fs::path removed = folder_ / "removed.dat";
    PutOldFile(removed);
    Select(removed);
    fs::remove(removed);
    const Outcome outcome = Create();
    EXPECT_TRUE(outcome.Message.starts_with("Created File: " + removed.string() + "\n"))
        << outcome.Message;
    EXPECT_TRUE(outcome.FileCreated);
    EXPECT_GT(Content(removed).size(), TextAtLeast);
    EXPECT_EQ(NamesIn(folder_.Path()), (std::set<std::string>{"removed.dat"}));
}

// A tmpfs of its own, mounted in a mount namespace of this test process alone: nobody else sees
// it, and it goes with the process whatever happens to the test.
class SmallDisk {
  public:
    // Why it could not be mounted; empty once it is.
    std::string Mount(const fs::path& at, int kilobytes) {
        if (geteuid() != 0) {
            return "mounting a disk needs root";
        }
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("no mount namespace of its own: ") + std::strerror(errno);
        }
        fs::create_directory(at);
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            return std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
        }
        at_ = at;
        return {};
    }
    std::string MakeReadOnly() const {
        return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0
                   ? std::string()
                   : std::string("cannot be made read-only: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (!at_.empty()) {
            umount2(at_.c_str(), MNT_DETACH);
        }
    }

  private:
    fs::path at_;
};

class CreateOnASmallDisk : public CreateUnderFaults {
  protected:
    void SetUp() override {
        const std::string why = disk_.Mount(folder_ / "disk", DiskKilobytes);
        if (!why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    SmallDisk disk_;  // unmounted before the folder it is in goes
};

TEST_F(CreateOnASmallDisk, AFullDiskIsAWriteError) {
    const fs::path disk = folder_ / "disk";
    PutOldFile(disk / "frame.dat");
    Select(disk / "frame.dat");
    ExpectWriteError(Create(), disk / "frame.dat");
    ExpectOldFile(disk / "frame.dat");

    Select(disk / "new.dat");
    ExpectWriteError(Create(), disk / "new.dat");
    EXPECT_EQ(NamesIn(disk), (std::set<std::string>{"frame.dat"}));

    // Written in place, where the folder takes no new file.
    fs::create_directory(disk / "locked");
    PutOldFile(disk / "locked" / "frame.dat", 0666);
    ASSERT_EQ(chmod((disk / "locked").c_str(), 0555), 0);
    Select(disk / "locked" / "frame.dat");
    ExpectWriteError(CreateInChild({.Unprivileged = true}), disk / "locked" / "frame.dat");
    ExpectOldFile(disk / "locked" / "frame.dat");
    EXPECT_EQ(NamesIn(disk / "locked"), (std::set<std::string>{"frame.dat"}));
}

TEST_F(CreateOnASmallDisk, AReadOnlyDiskIsAWriteError) {
    const fs::path disk = folder_ / "disk";
    PutOldFile(disk / "frame.dat", 0666);
    const std::string why = disk_.MakeReadOnly();
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    for (const char* file : {"frame.dat", "new.dat"}) {
        SCOPED_TRACE(file);
        Select(disk / file);
        ExpectWriteError(Create(), disk / file);
    }
    ExpectOldFile(disk / "frame.dat");
    EXPECT_EQ(NamesIn(disk), (std::set<std::string>{"frame.dat"}));
}

}  // namespace
}  // namespace quillon::app
