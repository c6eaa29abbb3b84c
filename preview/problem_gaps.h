#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "geometry_file/reader.h"
#include "geometry_file/section_judgement.h"
#include "model/problem_store.h"
#include "preview/element_ends.h"
#include "preview/preview.h"

namespace quillon::preview {

// One flag per node or element, index 0 unused.
using Flags = std::vector<char>;

inline bool Flagged(const Flags& flags, int index) {
    return flags[static_cast<std::size_t>(index)] != 0;
}

// The writer's verdicts and what each node and element lacks, found from the tables alone; the
// drawing places what these say and the gap list names it.
struct ProblemGaps {
    geometry_file::SectionJudgement Sections;
    Flags NoCoordinates;
    Flags WaysNotGiven;
    Flags EndsNotGiven;
    // Kept only for the drawing (Keep::FlagsAndPlaces).
    std::vector<EndNodes> Ends;  // none where EndsNotGiven
    std::vector<int> Groups;     // the first group of each element, 0 for none
    Flags EndWithoutCoordinates;
    Flags InNoGroup;
    Flags BeyondMaterials;
};

// What FindGaps keeps besides the flags: also the ends and groups the drawing places the bars by,
// or not, so that the gaps are listed holding no more at once than they need.
enum class Keep { Flags, FlagsAndPlaces };

ProblemGaps FindGaps(const model::ProblemStore& store, Keep keep);

// The lines the load passed over, then each section's records, then the section itself when the
// error block would list it.
std::vector<Gap> GapsListed(const model::ProblemStore& store, const ProblemGaps& found,
                            std::span<const geometry_file::PassedOverLine> passedOver);

}  // namespace quillon::preview
