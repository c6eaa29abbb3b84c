#include "app/start_folders.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quillon::app {
namespace {

TEST(StartFolders, WorkingDirectoryFirstThenTheInstallation) {
    struct Case {
        WorkingDirectoryHas Has;
        const char* InstalledData;
        const char* DataDirectory;
        const char* ImageDirectory;
    };
    const Case cases[] = {
        // A prepared working directory keeps its own folders, installed or not.
        {{true, true}, "/usr/share/quillon", "/w/Dat/", "/w/uir/"},
        {{true, true}, "", "/w/Dat/", "/w/uir/"},
        // Without Dat/ the choosers start in the working directory itself.
        {{false, true}, "/usr/share/quillon", "/w/", "/w/uir/"},
        // Without uir/ the pictures are the installed ones, or none (a uir/ that is not there).
        {{true, false}, "/usr/share/quillon", "/w/Dat/", "/usr/share/quillon/uir/"},
        {{false, false}, "/opt/q/share/quillon", "/w/", "/opt/q/share/quillon/uir/"},
        {{false, false}, "", "/w/", "/w/uir/"},
    };
    for (const Case& c : cases) {
        const StartFolders folders = ChooseStartFolders("/w", c.Has, c.InstalledData);
        EXPECT_EQ(folders.DataDirectory, c.DataDirectory) << c.InstalledData;
        EXPECT_EQ(folders.ImageDirectory, c.ImageDirectory) << c.InstalledData;
    }
}

TEST(StartFolders, InstalledDataBesideTheExecutable) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/usr/bin/quillon", "../share/quillon", "/usr/share/quillon"},
        // Unpacked into a scratch root, the installation finds its own data there.
        {"/tmp/root/usr/bin/quillon", "../share/quillon", "/tmp/root/usr/share/quillon"},
        {"/opt/q/bin/quillon", "../../../usr/share/quillon", "/usr/share/quillon"},
        {"/opt/q/bin/quillon", "/srv/data/quillon", "/srv/data/quillon"},
        {"", "../share/quillon", ""},
    };
    for (const auto& [executable, way, data] : cases) {
        EXPECT_EQ(InstalledDataFolder(executable, way), data) << executable << " " << way;
    }
}

}  // namespace
}  // namespace quillon::app
