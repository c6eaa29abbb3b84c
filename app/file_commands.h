#pragma once

#include "app/application_context.h"

namespace quillon::app {

// The titles of the choosers that name a new Geometry File and an old one.
inline constexpr std::string_view SelectChooserTitle = "Select Geometry File (new)\".dat\"";
inline constexpr std::string_view LoadChooserTitle = "Select Geometry File (old)\".dat\"";

// Select: lets the person choose the name under which Create writes the file.
void SelectGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog);

// LOAD: lets the person choose an old Geometry File, or a drawing (".dxf"), and reads it in place
// of the problem held, asking first when that problem has changed. True when a problem was
// loaded; a load that passed over lines names them, and keeps them for the preview; an imported
// drawing tells what was made of it. A file that cannot be loaded leaves everything as it was and
// says so. New Load is unticked in every case.
bool LoadGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog);

// What LOAD does with the file once it is chosen, for a file named otherwise (on the command line):
// reads it, or imports it when it is a drawing, in place of the problem held, with LOAD's
// messages. True when a problem was loaded; a file that cannot be loaded leaves everything as it
// was and says so.
bool LoadNamedFile(ApplicationContext& context, ui::Dialog& mainDialog, const std::string& name);

// View: shows the named file in the text viewer and returns when it is closed.
void ViewGeometryFile(ApplicationContext& context);

// Create: checks the committed data, writes the Geometry File and reports the outcome.
void CreateGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog);

// The file name without its blank padding, as the file commands use it.
std::string TrimmedFileName(const model::GeneralData& general);

}  // namespace quillon::app
