/*
 * Tests StableLine, which turns a verdict and the preview's gaps into the line telling how the
 * structure stands. Verdicts are built by hand and paired with gaps of given kinds, and each case
 * gives the expected text. The text is empty for a verdict not judged, for one with reported
 * mechanisms or a zero-length element, and for gaps that leave geometry or ways incomplete. Gaps
 * in materials, sections or groups leave the text, except that an element in no group drops it
 * once forces are needed to stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/preview.h"
#include "stability/verdict.h"
#include "stability/verdict_text.h"

namespace quillon::stability {
namespace {

using preview::GapKind;

// Marks the verdict judged; a default Verdict serves as the unjudged case.
Verdict Judged(std::int64_t selfStress, std::int64_t mechanisms = 0, std::int64_t stiffened = 0) {
    Verdict verdict;
    verdict.Judged = true;
    verdict.SelfStress = selfStress;
    verdict.Mechanisms = mechanisms;
    verdict.Stiffened = stiffened;
    return verdict;
}

struct Case {
    std::string Name;
    Verdict Judgement;
    std::vector<GapKind> Gaps;
    std::string Line;
};

// The line says how the structure stands only when the verdict is about the whole of it.
TEST(StableLine, SaysHowTheStructureStandsOnlyWhenTheVerdictHoldsForTheWholeProblem) {
    Verdict zeroLength = Judged(0);
    zeroLength.ZeroLengthElements = {7};
    // Judged(0, 1, 1) has its one mechanism stiffened, so nothing is reported and the text names
    // the initial axial forces. Judged(0, 2, 1) still reports one mechanism and gets no text.
    const std::vector<Case> cases = {
        {"determinate", Judged(0), {}, "Stable, statically determinate"},
        {"indeterminate", Judged(3), {}, "Stable, statically indeterminate to degree 3"},
        {"stiffened",
         Judged(0, 1, 1),
         {},
         "Stable under its initial axial forces, statically determinate"},
        {"a mechanism", Judged(0, 2, 1), {}, ""},
        {"not judged", Verdict{}, {}, ""},
        {"an element of zero length", zeroLength, {}, ""},
        {"a node without coordinates", Judged(1), {GapKind::NodeWithoutCoordinates}, ""},
        {"an element without end nodes", Judged(1), {GapKind::ElementWithoutEndNodes}, ""},
        {"an end without coordinates", Judged(1), {GapKind::ElementNodeWithoutCoordinates}, ""},
        {"a way not given", Judged(1), {GapKind::NodeWaysNotGiven}, ""},
        {"a line passed over", Judged(1), {GapKind::LinePassedOver}, ""},
        {"materials and sections do not move it",
         Judged(1),
         {GapKind::ElementBeyondMaterials, GapKind::SectionInError, GapKind::ElementInNoGroup},
         "Stable, statically indeterminate to degree 1"},
        {"forces not all given", Judged(0, 1, 1), {GapKind::ElementInNoGroup}, ""},
    };
    for (const Case& c : cases) {
        std::vector<preview::Gap> gaps;
        for (const GapKind kind : c.Gaps) {
            // Only the kind varies; each gap covers 1 to 1 with placeholder text.
            gaps.push_back({.Kind = kind, .First = 1, .Last = 1, .Text = "gap"});
        }
        EXPECT_EQ(StableLine(c.Judgement, gaps), c.Line) << c.Name;
    }
}

}  // namespace
}  // namespace quillon::stability
