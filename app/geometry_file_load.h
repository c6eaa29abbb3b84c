#pragma once

#include <optional>

#include "files/descriptor.h"
#include "geometry_file/reader.h"

namespace quillon::app {

// Why LOAD takes no problem from a file.
enum class LoadFailure {
    // It cannot be read, is no Geometry File, ends before its coordinates, or has counts the main
    // dialog would refuse.
    NotLoadable,
    // Its tables would not fit in the memory the process may use, or memory ran out reading it.
    NotEnoughMemory,
};

// A file as LOAD reads it: the problem it holds, or why there is none.
struct GeometryFileLoad {
    std::optional<geometry_file::LoadedProblem> Loaded;
    LoadFailure Failure = LoadFailure::NotLoadable;  // when nothing was loaded
};

// Reads an open Geometry File as LOAD does: counts the main dialog would refuse, or tables that
// would not fit in the memory there is, refuse the file before anything is made. Everything read
// goes into a problem of its own, so a failure, running out of memory included, leaves the
// problem held elsewhere as it was.
GeometryFileLoad ReadOpenGeometryFile(const files::Descriptor& file);

}  // namespace quillon::app
