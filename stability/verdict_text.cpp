#include "stability/verdict_text.h"

#include <cstddef>
#include <limits>

#include "model/number_runs.h"
#include "preview/gap_list.h"

namespace quillon::stability {

std::vector<std::string> VerdictGaps(const Verdict& verdict) {
    std::vector<std::string> gaps;
    const std::vector<int>& zero = verdict.ZeroLengthElements;
    for (std::size_t i = 0; i < zero.size(); ++i) {
        std::size_t last = i;
        while (last + 1 < zero.size() && zero[last + 1] == zero[last] + 1) {
            ++last;
        }
        gaps.push_back(preview::NumberedText("Element", "Elements", zero[i], zero[last]) +
                       (i == last ? " has" : " have") + " zero length");
        i = last;
    }
    if (verdict.Reported() > 0) {
        gaps.push_back(std::to_string(verdict.Reported()) +
                       (verdict.Reported() == 1 ? " mechanism" : " mechanisms") +
                       ": the structure can move without straining any bar");
    }
    if (!verdict.MovingNodes.empty()) {
        gaps.push_back(std::string(verdict.MovingNodes.size() == 1 ? "Node " : "Nodes ") +
                       model::NumberRunsText(verdict.MovingNodes, "to",
                                             std::numeric_limits<std::size_t>::max()) +
                       " can move in a mechanism");
    }
    return gaps;
}

std::string StableText(const Verdict& verdict) {
    return std::string(verdict.Stiffened > 0 ? "stable under its initial axial forces" : "stable") +
           (verdict.SelfStress == 0
                ? ", statically determinate"
                : ", statically indeterminate to degree " + std::to_string(verdict.SelfStress));
}

}  // namespace quillon::stability
