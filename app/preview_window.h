#pragma once

#include "app/application_context.h"

namespace quillon::app {

// Control ids of the preview window.
namespace preview_window {
inline constexpr int TemplateId = 123;
inline constexpr int Close = 2;
inline constexpr int Picture = 1141;
inline constexpr int GapHeading = 1142;
inline constexpr int GapList = 1143;
inline constexpr int SavePicture = 1144;
inline constexpr int StabilityLine = 1145;
}  // namespace preview_window

// Asks for a file and writes the picture there, the whole drawing seen from the orientation: SVG
// when the chosen name ends in ".svg", PNG otherwise, a name that ends in neither getting ".png" so
// that it tells what it holds. A name ending in ".dxf" gets the committed structure as a drawing
// instead. A file that cannot be written is reported and left as it was.
void SavePreviewPicture(ApplicationContext& context, const ui::Drawing& picture,
                        const ui::Orientation& orientation);

// The committed problem drawn, with its gaps listed beside the drawing, the stability verdict's
// among them, and how the structure stands when it stands; the picture may be saved as PNG or
// SVG. Changes nothing in the store.
void OpenPreviewWindow(ApplicationContext& context);

}  // namespace quillon::app
