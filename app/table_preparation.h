#pragma once

#include <cstdint>

#include "model/problem_store.h"

namespace quillon::app {

// The largest problem the tables are prepared for.
inline constexpr int MaxNodeCount = 10000000;
inline constexpr int MaxElementCount = 10000000;
inline constexpr int MaxIncidentElementsLimit = 1000;

// False when a count is beyond the limits above: no table is prepared for it.
bool CountsInRange(const model::GeneralData& general);

// At most the bytes that preparing the tables for the current counts would allocate, so that a
// problem memory cannot hold is refused before anything is allocated.
std::uint64_t PreparationBytes(const model::ProblemStore& store);

// Brings both node tables to NodeCount records (needs NodeCount >= 1 and DofPerNode >= 1). In
// incident-elements mode WaysPerNode becomes MaxIncidentElements / 2 (0 when negative). Nothing
// entered is ever lost: records beyond a lowered count, and ways beyond a lowered maximum, are
// kept out of sight and come back as they were when the count or maximum is raised again. New
// records start free, with coordinates NotGiven in the committed table, and new ways are
// (-1, -1). Nothing is done when the tables already have the shape the current values give,
// which is checked in constant time. Throws std::bad_alloc, leaving both tables as they were,
// when memory runs out.
void PrepareNodeTables(model::ProblemStore& store);

// Brings both element tables to ElementCount records (needs ElementCount >= 1) and makes sure
// both material tables have their five records, keeping what exists; new element records have
// end nodes -1 and everything else 0; records beyond a lowered count come back as they were.
// Throws std::bad_alloc, leaving the tables as they were, when memory runs out.
void PrepareElementTables(model::ProblemStore& store);

// What a loaded problem needs after every change: in incident-elements mode the end nodes
// derived from the ways; otherwise the ways derived from the end nodes, which sets
// MaxIncidentElements and WaysPerNode, and fresh (-1, -1) ways in the working node table.
void LoadedFileTopologyStep(model::ProblemStore& store);

}  // namespace quillon::app
