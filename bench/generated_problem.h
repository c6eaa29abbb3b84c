#pragma once

#include <filesystem>

#include "model/problem_store.h"

namespace quillon::bench {

enum class TopologyInput { IncidentElements, EndNodes };

// A complete problem of any size, the same for the same arguments: a truss with three degrees of
// freedom per node, its nodes on a grid of rows and columns. Every node is joined to the next
// one in its row; every tenth column also reaches up to the next row, straight and diagonally,
// so that about 1.2 elements stand per node and some nodes have three elements leaving them (six
// incident elements). One node in a hundred is restrained and one in a hundred elastically
// supported; the elements fall into 1000 groups (fewer when there are fewer elements) and five
// materials; coordinates have seven significant digits. The tables are prepared as the main
// dialog prepares them, so working copies exist as in a session. Needs nodes >= 2.
model::ProblemStore GeneratedProblem(int nodes, TopologyInput topology);

// Writes the problem to path as Create does (sections validated, English, a fixed time stamp),
// with path as its file name. False when the file could not be written.
bool WriteGeneratedProblem(model::ProblemStore& store, const std::filesystem::path& path);

}  // namespace quillon::bench
