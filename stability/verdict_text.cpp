/*
 * Puts a Verdict into English for the preview. VerdictGaps lists what keeps the structure from
 * standing, and StableText says how it stands. StableLine gives that text only when neither the
 * verdict nor the preview's own gaps leave the claim in doubt.
 */
#include "stability/verdict_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "model/number_runs.h"
#include "preview/gap_list.h"

namespace quillon::stability {

std::vector<VerdictGap> VerdictGaps(const Verdict& verdict) {
    std::vector<VerdictGap> gaps;
    const std::vector<int>& zero = verdict.ZeroLengthElements;
    // Adjacent entries whose numbers follow one another form one run. For example, {3, 4, 5, 9}
    // gives one gap for 3 to 5 with "have" and one for 9 with "has".
    for (std::size_t i = 0; i < zero.size(); ++i) {
        std::size_t last = i;
        while (last + 1 < zero.size() && zero[last + 1] == zero[last] + 1) {
            ++last;
        }
        gaps.push_back({VerdictGapKind::ZeroLength,
                        preview::NumberedText("Element", "Elements", zero[i], zero[last]) +
                            (i == last ? " has" : " have") + " zero length"});
        // The loop's increment then starts the next run just past this one.
        i = last;
    }
    if (verdict.Reported() > 0) {
        gaps.push_back({VerdictGapKind::Mechanisms,
                        std::to_string(verdict.Reported()) +
                            (verdict.Reported() == 1 ? " mechanism" : " mechanisms") +
                            ": the structure can move without straining any bar"});
    }
    if (!verdict.MovingNodes.empty()) {
        gaps.push_back({VerdictGapKind::MovingNodes,
                        std::string(verdict.MovingNodes.size() == 1 ? "Node " : "Nodes ") +
                            model::NumberRunsText(verdict.MovingNodes, "to",
                                                  std::numeric_limits<std::size_t>::max()) +
                            " can move in a mechanism"});
    }
    return gaps;
}

std::string StableText(const Verdict& verdict) {
    return std::string(verdict.Stiffened > 0 ? "stable under its initial axial forces" : "stable") +
           (verdict.SelfStress == 0
                ? ", statically determinate"
                : ", statically indeterminate to degree " + std::to_string(verdict.SelfStress));
}

std::string StableLine(const Verdict& verdict, std::span<const preview::Gap> gaps) {
    using preview::GapKind;
    const bool forcesCount = verdict.Stiffened > 0;
    const bool shortOfIt = std::any_of(gaps.begin(), gaps.end(), [forcesCount](const auto& gap) {
        switch (gap.Kind) {
            case GapKind::NodeWithoutCoordinates:
            case GapKind::NodeWaysNotGiven:
            case GapKind::ElementWithoutEndNodes:
            case GapKind::ElementNodeWithoutCoordinates:
            case GapKind::LinePassedOver:
                return true;
            case GapKind::ElementInNoGroup:
                // An element in no group matters only when the initial axial forces stiffen some
                // mechanism.
                return forcesCount;
            case GapKind::ElementBeyondMaterials:
            case GapKind::SectionInError:
                return false;
        }
        // A kind not named in the switch counts as leaving the framework short, which withholds
        // the line.
        return true;
    });
    if (!verdict.Judged || shortOfIt || verdict.Reported() > 0 ||
        !verdict.ZeroLengthElements.empty()) {
        return {};
    }
    std::string line = StableText(verdict);
    // StableText never returns an empty string, so its first character can be capitalized.
    line.front() = 'S';
    return line;
}

}  // namespace quillon::stability
