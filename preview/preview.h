#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geometry_file/reader.h"
#include "model/problem_store.h"
#include "ui/drawing.h"

namespace quillon::preview {

// What keeps the problem from being written whole, by node, element or section.
enum class GapKind {
    NodeWithoutCoordinates,
    NodeWaysNotGiven,        // incident elements: a way not given or naming no element
    ElementWithoutEndNodes,  // an end node missing or naming no node
    ElementNodeWithoutCoordinates,
    ElementInNoGroup,
    ElementBeyondMaterials,  // past the largest maximum element index of the materials
    SectionInError,          // a section the file's error block lists
    LinePassedOver,          // a line of the loaded file that did not reach the tables
};

// One gap, or a run of consecutive nodes or elements with the same gap.
struct Gap {
    GapKind Kind = GapKind::SectionInError;
    int First = 0;  // the node, element or line numbers First..Last; 0 for a section
    int Last = 0;
    std::string Text;  // English, one line
    bool operator==(const Gap&) const = default;
};

struct Preview {
    ui::Drawing Picture;
    std::vector<Gap> Gaps;
    // Where each gap shows in the picture, one per gap; none for a gap without a place.
    std::vector<std::optional<ui::Point>> GapPlaces;
};

// The committed problem as a picture, with its gaps listed and marked: nodes at their
// coordinates, bars coloured by element group (dashed where no group covers them), restraints,
// springs, and a ring on what is incomplete. The lines the load of the problem passed over, if
// given, are listed first. Reads the committed tables only and changes nothing. Linear in nodes
// and elements.
Preview BuildPreview(const model::ProblemStore& store,
                     std::span<const geometry_file::PassedOverLine> passedOver = {});

// The gaps BuildPreview lists, in the same order, without drawing anything: for a problem too
// large to be worth a picture.
std::vector<Gap> ListGaps(const model::ProblemStore& store,
                          std::span<const geometry_file::PassedOverLine> passedOver = {});

}  // namespace quillon::preview
