#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry_file/writer.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// A problem and the sections the writer must find in error in it, worked out by hand from each
// section's rule, so that a wrong verdict fails wherever the verdicts are shown: the file's
// error block, the preview's gap list.
struct SectionVerdictCase {
    std::string Name;
    std::function<model::ProblemStore()> Problem;
    SectionErrors Errors;
};

// Rows around each section's rule: the counts met, missed, passed; marks and tables shorter
// than the counts; records not in the file.
std::vector<SectionVerdictCase> SectionVerdictCases();

// The sections in error by name, for a failing comparison.
void PrintTo(const SectionErrors& errors, std::ostream* out);

}  // namespace quillon::geometry_file
