#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/problem_store.h"

namespace quillon::app {

// The largest problem the tables are prepared for. The limit of incident elements is one of what
// is typed or read; a maximum derived from the end nodes is limited by memory alone.
inline constexpr int MaxNodeCount = 10000000;
inline constexpr int MaxElementCount = 10000000;
inline constexpr int MaxIncidentElementsLimit = 1000;

// False when a count is beyond the limits above: no table is prepared for it. A maximum that is
// derived (model::MaximumDerived) is not held to its limit.
bool CountsInRange(const model::GeneralData& general, bool maximumDerived);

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

// At most the bytes LoadedFileTopologyStep would allocate: the ways the end nodes need, in both
// node tables. Linear in nodes and elements.
std::uint64_t LoadedFileStepBytes(const model::ProblemStore& store);

// Whether tables of this many bytes may be made.
using MemoryCheck = std::function<bool(std::uint64_t bytes)>;

// The loaded-file step as the main dialog runs it after every change: done again only when a
// value it reads has changed since it last ran, or when the tables may have been edited since
// (Forget), so that a keystroke that changes no count costs nothing on a large problem. Its
// results are those of running it every time.
class LoadedFileStep {
  public:
    // False, with nothing changed, when what the step would allocate does not pass `fits`.
    bool Run(model::ProblemStore& store, const MemoryCheck& fits);
    // The tables' contents may have changed (an input dialog, a load, a Create): the next Run
    // does the step.
    void Forget() { doneFor_.reset(); }

  private:
    // Every value the step reads or sets, apart from the contents of the tables.
    struct Inputs {
        int TopologyInput = 0;
        int NodeCount = 0;
        int ElementCount = 0;
        int MaxIncidentElements = 0;
        int WaysPerNode = 0;
        int NodeRecords = 0;
        int NodeWays = 0;
        int WorkNodeRecords = 0;
        int WorkNodeWays = 0;
        int ElementRecords = 0;
        bool operator==(const Inputs&) const = default;
    };
    static Inputs InputsOf(const model::ProblemStore& store);

    std::optional<Inputs> doneFor_;
};

}  // namespace quillon::app
