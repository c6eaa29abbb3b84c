#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry_file/line_reader.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// A line the reader passed over, and why.
struct PassedOverLine {
    int Line = 0;  // from 1
    std::string Reason;
    bool operator==(const PassedOverLine&) const = default;
};

struct LoadedProblem {
    model::ProblemStore Store;
    std::vector<PassedOverLine> PassedOver;
};

// Whether tables for these counts may be made (limits, memory), asked before any is made.
using CountsCheck = std::function<bool(const model::GeneralData& counts)>;

// The problem a Geometry File holds, read by position: "//" lines (after a byte-order mark, if
// the file begins with one), the title, the counts line, then each section up to the first line
// that does not convert and does not begin with a number, whatever its words. A line that fails
// to convert although it begins with a number is damaged, and a line whose node, element or
// material number lies outside its table is beyond it: both are passed over, with the number of
// the line, and the section goes on with the next line. Nothing when the file cannot be loaded: a
// read fails, the counts line does not convert, the node or element count is negative, the degrees
// of freedom are not 2 or 3, `fits` refuses the counts, or the file ends before its coordinate
// lines. The loaded store has LoadDone set; the file name and FileLoaded are the caller's.
std::optional<LoadedProblem> ReadGeometryFile(LineReader& lines, const CountsCheck& fits);

}  // namespace quillon::geometry_file
