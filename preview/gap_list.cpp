/*
 * Turns per-record flags, passed-over load lines and section messages into the ordered gap list.
 * Consecutive numbers with the same gap are merged into one run with English text. Each Add call
 * appends at the end, so the order of calls is the order shown. Take moves the collected list out
 * to the caller.
 */
#include "preview/gap_list.h"

#include <cstddef>

#include "model/number_runs.h"

namespace quillon::preview {
namespace {

// "Node 4 has no coordinates", "Nodes 4 to 9 have no coordinates".
std::string RecordText(GapKind kind, int first, int last) {
    // The forms are chosen by whether the run has one number: first 4 and last 4 give "Node 4
    // has", while 4 to 9 gives "Nodes 4 to 9 have".
    const bool one = first == last;
    const std::string node = NumberedText("Node", "Nodes", first, last);
    const std::string element = NumberedText("Element", "Elements", first, last);
    const std::string has = one ? " has " : " have ";
    const std::string is = one ? " is " : " are ";
    switch (kind) {
        case GapKind::NodeWithoutCoordinates:
            return node + has + "no coordinates";
        case GapKind::NodeWaysNotGiven:
            return node + has + "incident elements missing or out of range";
        case GapKind::ElementWithoutEndNodes:
            return element + has + "an end node missing or out of range";
        case GapKind::ElementNodeWithoutCoordinates:
            return element + has + "an end node without coordinates";
        case GapKind::ElementInNoGroup:
            return element + is + "in no element group";
        case GapKind::ElementBeyondMaterials:
            return element + is + "beyond the largest maximum element index of the materials";
        // These two kinds get their text from AddPassedOverLines and AddSection, so here they end
        // with an empty string.
        case GapKind::LinePassedOver:
        case GapKind::SectionInError:
            break;
    }
    return {};
}

}  // namespace

std::string NumberedText(std::string_view one, std::string_view many, int first, int last) {
    return std::string(first == last ? one : many) + " " + model::RunText(first, last, "to");
}

void GapList::AddRecords(GapKind kind, const std::vector<char>& flags) {
    const int size = static_cast<int>(flags.size());
    // Index 0 is skipped because numbering starts at 1. For flags {_,0,1,1,1,0,1}, one run 2..4 is
    // added, then a run 6..6. Setting i to last resumes the scan after the run.
    for (int i = 1; i < size; ++i) {
        if (!flags[static_cast<std::size_t>(i)]) {
            continue;
        }
        int last = i;
        while (last + 1 < size && flags[static_cast<std::size_t>(last) + 1]) {
            ++last;
        }
        gaps_.push_back({kind, i, last, RecordText(kind, i, last)});
        i = last;
    }
}

void GapList::AddPassedOverLines(std::span<const geometry_file::PassedOverLine> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t last = i;
        while (last + 1 < lines.size() && lines[last + 1].Line == lines[last].Line + 1 &&
               lines[last + 1].Reason == lines[i].Reason) {
            ++last;
        }
        const int first = lines[i].Line;
        const int end = lines[last].Line;
        gaps_.push_back({GapKind::LinePassedOver, first, end,
                         NumberedText("Line", "Lines", first, end) +
                             " of the loaded file passed over: " + lines[i].Reason});
        i = last;
    }
}

void GapList::AddSection(std::string text) {
    // A section names no node, element or line, so First and Last stay 0.
    gaps_.push_back({GapKind::SectionInError, 0, 0, std::move(text)});
}

}  // namespace quillon::preview
