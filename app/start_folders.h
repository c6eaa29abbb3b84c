#pragma once

#include <filesystem>

namespace quillon::app {

// What start-up finds in the working directory.
struct WorkingDirectoryHas {
    bool DataFolder = false;   // Dat/
    bool ImageFolder = false;  // uir/
};

// Where the file choosers start and where the pictures come from.
struct StartFolders {
    std::filesystem::path DataDirectory;
    std::filesystem::path ImageDirectory;
};

// A prepared working directory keeps its own Dat/ and uir/; one without them (the program
// started from the desktop's menu, say) starts the choosers in itself and takes the pictures
// from the installed data folder, when there is one (empty: none).
StartFolders ChooseStartFolders(const std::filesystem::path& current, WorkingDirectoryHas has,
                                const std::filesystem::path& installedData);

// The data folder of an installation, found from where its executable lies, so that an
// installation moved or unpacked elsewhere as a whole still finds its own:
// ("/usr/bin/quillon", "../share/quillon") gives "/usr/share/quillon". An absolute way is
// taken as it is; an empty executable path gives none.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable,
                                          const std::filesystem::path& fromExecutableFolder);

}  // namespace quillon::app
