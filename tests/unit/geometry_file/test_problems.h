#pragma once

#include <string>

#include "geometry_file/writer.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// The worked example of the file format: 3 nodes and 2 elements in a line, given by end nodes,
// with two degrees of freedom and one material. Complete.
model::ProblemStore ExampleProblem();

// A frame of 10 nodes and 12 elements given by incident elements, with three degrees of freedom,
// elastic supports and three materials. Complete.
model::ProblemStore FrameProblem();

// The time the fixtures were written at.
inline constexpr WrittenAt FixtureTime{7, 12, 2026, 12, 30, 5};

// The bytes of a file of tests/unit/geometry_file/fixtures.
std::string FixtureText(const std::string& name);

}  // namespace quillon::geometry_file
