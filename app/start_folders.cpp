/*
 * Turns what start-up found in the working directory into the folders where the choosers start and
 * where the pictures come from, and finds an installation's data folder from the path of its
 * executable.
 */
#include "app/start_folders.h"

namespace quillon::app {

StartFolders ChooseStartFolders(const std::filesystem::path& current, WorkingDirectoryHas has,
                                const std::filesystem::path& installedData) {
    StartFolders folders;
    // Appending an empty part leaves a separator at the end, giving "current/Dat/" or "current/".
    folders.DataDirectory = has.DataFolder ? current / "Dat" / "" : current / "";
    const bool fromInstallation = !has.ImageFolder && !installedData.empty();
    folders.ImageDirectory = (fromInstallation ? installedData : current) / "uir" / "";
    return folders;
}

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable,
                                          const std::filesystem::path& fromExecutableFolder) {
    if (executable.empty()) {
        return {};
    }
    return (executable.parent_path() / fromExecutableFolder).lexically_normal();
}

}  // namespace quillon::app
