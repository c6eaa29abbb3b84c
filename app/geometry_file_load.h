#pragma once

#include <optional>

#include "files/descriptor.h"
#include "geometry_file/reader.h"

namespace quillon::app {

// Reads an open Geometry File as LOAD does: counts the main dialog would refuse, or tables that
// would not fit in the memory there is, refuse the file before anything is made. Nothing when
// the file cannot be loaded.
std::optional<geometry_file::LoadedProblem> ReadOpenGeometryFile(const files::Descriptor& file);

}  // namespace quillon::app
