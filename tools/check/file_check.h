#pragma once

#include <ostream>
#include <string>

namespace quillon::check {

// How a file stands, in the order of the exit codes.
enum class FileState { Complete = 0, Incomplete = 1, NotLoaded = 2 };

// Reads the Geometry File named `name` with the program's own load, or imports it as LOAD does
// when it is a drawing (".dxf"), and writes to `out`, one line each as "NAME:LINE: text" (LINE 0
// where no line applies), every line the reader passed over and every gap of the preview's gap
// list, then the summary line "NAME: ...".
FileState CheckFile(const std::string& name, std::ostream& out);

}  // namespace quillon::check
