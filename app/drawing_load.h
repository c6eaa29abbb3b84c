#pragma once

#include <filesystem>
#include <optional>

#include "app/geometry_file_load.h"
#include "exchange/drawing_import.h"
#include "files/descriptor.h"
#include "model/problem_store.h"

namespace quillon::app {

// A drawing as LOAD imports it: a problem of its own and what the import made of the drawing, or
// why there is none.
struct DrawingLoad {
    std::optional<model::ProblemStore> Store;
    exchange::DrawnStructure Structure;              // its nodes and elements are in Store
    LoadFailure Failure = LoadFailure::NotLoadable;  // when nothing was imported
};

// Whether LOAD takes the file named as a drawing: its name ends in ".dxf", in any case.
bool IsDrawingName(const std::filesystem::path& path);

// Imports a drawing: regular files only, so that a FIFO or a device is refused at once. The
// problem holds the drawing's nodes and elements as end-nodes topology with every section mark
// at its count, the title of the drawing's file name, the length unit the drawing names and the
// maximum of incident elements derived as after LOAD; its Geometry File is the drawing's path
// with ".dat", so that Create never writes over the drawing. Nothing when the file cannot be
// read, is no drawing, holds no line, or its tables would not fit in memory.
DrawingLoad ReadDrawingFile(const std::filesystem::path& path);

// The same for a drawing already open; `path` names it for the title and the Geometry File.
DrawingLoad ReadOpenDrawing(const files::Descriptor& file, const std::filesystem::path& path);

}  // namespace quillon::app
