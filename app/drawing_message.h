#pragma once

#include <string>
#include <string_view>

#include "exchange/drawing_import.h"

namespace quillon::app {

// The message that tells what a drawing's import made: its path, the nodes and elements, the
// lines dropped and the entities not read, and each layer's elements when there are several.
std::string ImportedDrawingMessage(std::string_view languageCode, const std::string& path,
                                   const exchange::DrawnStructure& structure);

}  // namespace quillon::app
