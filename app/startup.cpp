#include "app/startup.h"

#include <filesystem>
#include <system_error>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "app/application_context.h"
#include "app/language.h"
#include "app/main_dialog.h"
#include "app/start_folders.h"

namespace quillon::app {

namespace {

// Results too small for a normal float become zero, so a nearly-zero value behaves the same
// in every dialog and in the file.
void FlushSubnormalsToZero() {
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() | 0x8040);  // flush-to-zero and denormals-are-zero
#endif
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

// The build tells the way from the program's folder to its data folder.
std::filesystem::path RunningProgramsDataFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return InstalledDataFolder(error ? std::filesystem::path() : executable,
                               QUILLON_DATA_FROM_EXECUTABLE_FOLDER);
}

int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates,
               const StartOptions& options) {
    FlushSubnormalsToZero();
    ApplicationContext context(platform, templates);
    const std::filesystem::path current = std::filesystem::current_path();
    const StartFolders folders = ChooseStartFolders(
        current,
        {.DataFolder = IsFolder(current / "Dat"), .ImageFolder = IsFolder(current / "uir")},
        options.InstalledData);
    context.DataDirectory = folders.DataDirectory;
    context.ImageDirectory = folders.ImageDirectory;
    context.LanguageCode = ReadLanguageFile(current / "language.dat");
    context.Images = ui::InterfaceImages::Load(platform.Images, context.ImageDirectory);
    if (options.FileToLoad) {
        context.FileToLoad = std::filesystem::absolute(*options.FileToLoad).string();
    }
    return RunMainDialog(context);
}

}  // namespace quillon::app
