#include "app/startup.h"

#include <filesystem>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "app/application_context.h"
#include "app/language.h"
#include "app/main_dialog.h"

namespace quillon::app {

namespace {

// Results too small for a normal float become zero, so a nearly-zero value behaves the same
// in every dialog and in the file.
void FlushSubnormalsToZero() {
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() | 0x8040);  // flush-to-zero and denormals-are-zero
#endif
}

}  // namespace

int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates,
               const std::optional<std::filesystem::path>& fileToLoad) {
    FlushSubnormalsToZero();
    ApplicationContext context(platform, templates);
    const std::filesystem::path current = std::filesystem::current_path();
    context.DataDirectory = current / "Dat" / "";
    context.ImageDirectory = current / "uir" / "";
    context.LanguageCode = ReadLanguageFile(current / "language.dat");
    context.Images = ui::InterfaceImages::Load(platform.Images, context.ImageDirectory);
    if (fileToLoad) {
        context.FileToLoad = std::filesystem::absolute(*fileToLoad).string();
    }
    return RunMainDialog(context);
}

}  // namespace quillon::app
