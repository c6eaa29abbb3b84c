/*
 * Finds what keeps a problem from being written whole and turns it into the ordered gap list.
 * FindGaps runs the section judgement, whose callback fills the per-record flags. It then derives
 * groups, material flags, ends and end-coordinate flags, in that order, since each step reads an
 * earlier result. GapsListed reads only the finished ProblemGaps and adds passed-over lines, then
 * each record kind followed by its section message.
 */
#include "preview/problem_gaps.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "preview/element_groups.h"
#include "preview/gap_list.h"

namespace quillon::preview {
namespace {

using geometry_file::RecordGap;
using geometry_file::SectionJudgement;
using model::IntegerText;
using model::ProblemStore;

// Flags are indexed by number from 1, so count + 1 entries leave index 0 unused; a count of 0
// gives a single unused entry.
Flags FlagsFor(int count) {
    return Flags(static_cast<std::size_t>(count) + 1, 0);
}

void Flag(Flags& flags, int index) {
    flags[static_cast<std::size_t>(index)] = 1;
}

// Forms "complete of count what", as in "12 of 20 nodes have complete coordinates".
std::string OutOf(std::int64_t complete, int count, std::string_view what) {
    return std::to_string(complete) + " of " + IntegerText(count) + " " + std::string(what);
}

std::string TopologySection(const ProblemStore& store, const SectionJudgement& judged) {
    const model::GeneralData& general = store.General;
    // Mode 0 takes ends from the nodes' incident elements. The element clause is added only when
    // fewer elements than the count have both ends.
    if (general.TopologyInput == 0) {
        std::string text =
            "Node&Topology section in error: " + OutOf(judged.CompleteTopology, general.NodeCount,
                                                       "nodes have all their incident elements");
        // A negative element count compares as 0 here, so a problem with no elements adds no
        // element clause.
        if (judged.ElementsWithBothEnds != std::max(general.ElementCount, 0)) {
            text += ", " + OutOf(judged.ElementsWithBothEnds, general.ElementCount,
                                 "elements have both end nodes");
        }
        return text;
    }
    return "Element&Topology section in error: " + OutOf(judged.CompleteTopology,
                                                         store.General.ElementCount,
                                                         "elements have both end nodes");
}

// Elements in no group, and past the materials.
void FlagGroupsAndMaterials(const ProblemStore& store, ProblemGaps& found) {
    const int elements = std::max(store.General.ElementCount, 0);
    found.InNoGroup = FlagsFor(elements);
    found.BeyondMaterials = FlagsFor(elements);
    for (int e = 1; e <= elements; ++e) {
        // Groups must already be filled; 0 means no group row named the element.
        if (found.Groups[static_cast<std::size_t>(e)] == 0) {
            Flag(found.InNoGroup, e);
        }
        // An element numbered past LargestMaterialIndex is flagged: with index 40, elements 41
        // onward.
        if (e > found.Sections.LargestMaterialIndex) {
            Flag(found.BeyondMaterials, e);
        }
    }
}

// Elements with both end nodes, one of them without coordinates.
void FlagEndsWithoutCoordinates(ProblemGaps& found) {
    // Sized from Ends, so this must run after ElementEnds has filled them.
    found.EndWithoutCoordinates = FlagsFor(static_cast<int>(found.Ends.size()) - 1);
    for (int e = 1; e < static_cast<int>(found.Ends.size()); ++e) {
        const EndNodes& end = found.Ends[static_cast<std::size_t>(e)];
        if (end.Given() &&
            (Flagged(found.NoCoordinates, end.Left) || Flagged(found.NoCoordinates, end.Right))) {
            Flag(found.EndWithoutCoordinates, e);
        }
    }
}

}  // namespace

ProblemGaps FindGaps(const ProblemStore& store, Keep keep) {
    const int nodes = std::max(store.General.NodeCount, 0);
    // Counts are clamped at 0, so a negative node or element count gives flags holding only the
    // unused index 0.
    ProblemGaps found{.Sections = {},
                      .NoCoordinates = FlagsFor(nodes),
                      .WaysNotGiven = FlagsFor(nodes),
                      .EndsNotGiven = FlagsFor(std::max(store.General.ElementCount, 0)),
                      .Ends = {},
                      .Groups = {},
                      .EndWithoutCoordinates = {},
                      .InNoGroup = {},
                      .BeyondMaterials = {}};
    // The callback sets a flag as the judgement meets each record gap. The remaining kinds of gap
    // are derived after it returns.
    found.Sections = geometry_file::JudgeSections(store, [&found](RecordGap gap, int i) {
        switch (gap) {
            case RecordGap::NodeWithoutCoordinates:
                Flag(found.NoCoordinates, i);
                break;
            case RecordGap::NodeWaysNotGiven:
                Flag(found.WaysNotGiven, i);
                break;
            case RecordGap::ElementWithoutEndNodes:
                Flag(found.EndsNotGiven, i);
                break;
        }
    });
    // One element table at a time, so that listing alone never holds both.
    found.Groups = FirstGroupOfElements(store);
    FlagGroupsAndMaterials(store, found);
    if (keep == Keep::Flags) {
        // Swapping with an empty vector releases the memory, which clear would keep. Listing alone
        // thus drops the groups before the ends are built.
        std::vector<int>().swap(found.Groups);
    }
    // Ends use EndsNotGiven from the judgement, so elements already listed for missing ends have
    // none here.
    found.Ends = ElementEnds(store, found.EndsNotGiven);
    FlagEndsWithoutCoordinates(found);
    if (keep == Keep::Flags) {
        std::vector<EndNodes>().swap(found.Ends);
    }
    return found;
}

std::vector<Gap> GapsListed(const ProblemStore& store, const ProblemGaps& found,
                            std::span<const geometry_file::PassedOverLine> passedOver) {
    const model::GeneralData& general = store.General;
    const SectionJudgement& sections = found.Sections;
    GapList gaps;
    // Passed-over lines come first, then each record kind followed by its section message, an
    // order BuildPreview and ListGaps share.
    gaps.AddPassedOverLines(passedOver);
    gaps.AddRecords(GapKind::NodeWithoutCoordinates, found.NoCoordinates);
    if (sections.Errors.Coordinates) {
        gaps.AddSection("Node&Coordinates section in error: " +
                        OutOf(sections.CompleteCoordinates, general.NodeCount,
                              "nodes have complete coordinates"));
    }
    gaps.AddRecords(GapKind::NodeWaysNotGiven, found.WaysNotGiven);
    gaps.AddRecords(GapKind::ElementWithoutEndNodes, found.EndsNotGiven);
    gaps.AddRecords(GapKind::ElementNodeWithoutCoordinates, found.EndWithoutCoordinates);
    // Either topology error gives one message, worded for the input mode in use.
    if (sections.Errors.NodeTopology || sections.Errors.ElementTopology) {
        gaps.AddSection(TopologySection(store, sections));
    }
    gaps.AddRecords(GapKind::ElementInNoGroup, found.InNoGroup);
    if (sections.Errors.ElementData) {
        // The singular "element" is used only when the groups add up to exactly 1.
        gaps.AddSection("Element_Data section in error: the element groups add up to " +
                        std::to_string(sections.ElementsInGroups) +
                        (sections.ElementsInGroups == 1 ? " element, not " : " elements, not ") +
                        IntegerText(general.ElementCount));
    }
    gaps.AddRecords(GapKind::ElementBeyondMaterials, found.BeyondMaterials);
    if (sections.Errors.Materials) {
        gaps.AddSection("Materials section in error: the largest maximum element index is " +
                        IntegerText(sections.LargestMaterialIndex) + ", not " +
                        IntegerText(general.ElementCount));
    }
    return gaps.Take();
}

std::vector<Gap> ListGaps(const ProblemStore& store,
                          std::span<const geometry_file::PassedOverLine> passedOver) {
    // Keep::Flags is enough, since listing needs neither ends nor groups.
    return GapsListed(store, FindGaps(store, Keep::Flags), passedOver);
}

}  // namespace quillon::preview
