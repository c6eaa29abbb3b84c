#pragma once

#include "app/application_context.h"

namespace quillon::app {

// The title of the chooser that names a new Geometry File.
inline constexpr std::string_view SelectChooserTitle = "Select Geometry File (new)\".dat\"";

// Select: lets the person choose the name under which Create writes the file.
void SelectGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog);

// View: shows the named file in the text viewer and returns when it is closed.
void ViewGeometryFile(ApplicationContext& context);

// Create: checks the committed data, writes the Geometry File and reports the outcome.
void CreateGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog);

// The file name without its blank padding, as the file commands use it.
std::string TrimmedFileName(const model::GeneralData& general);

}  // namespace quillon::app
