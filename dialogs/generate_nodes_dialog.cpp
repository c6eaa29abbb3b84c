/*
 * Runs the node generator. It checks a From/To/Step triple against the node count and requires
 * both end nodes to hold complete coordinates in the record `held` gives. model::NodesBetween then
 * places the nodes between them, and each node is passed to `add` with its coordinates. Errors are
 * shown under the caption and keep the dialog open through RunGeneratorDialog.
 */
#include "dialogs/generate_nodes_dialog.h"

#include "dialogs/generator_dialog.h"
#include "model/generation.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

constexpr int TemplateId = 124;
constexpr int FromField = 1200;
constexpr int ToField = 1201;
constexpr int StepField = 1202;

constexpr ui::BilingualText WrongFromToStep{"Wrong \"From\", \"To\" or \"Step\"",
                                            "\"From\", \"To\" sau \"Step\" eronat"};
constexpr ui::BilingualText NeedCoordinates{
    "Nodes \"From\" and \"To\" Need Coordinates",
    "Nodurile \"From\" si \"To\" trebuie sa aiba coordonate"};
constexpr ui::BilingualText NodesGenerated{"Nodes Generated: ", "Noduri generate: "};

}  // namespace

void OpenGenerateNodesDialog(const DialogContext& context, std::string_view caption, int nodes,
                             int dofCount, const HeldNodeRecord& held,
                             const AddNodeCoordinates& add) {
    RunGeneratorDialog(
        context, TemplateId, caption, NodesGenerated,
        [&](const TypedInteger& typed) -> std::optional<int> {
            const int from = typed(FromField);
            const int to = typed(ToField);
            const int step = typed(StepField);
            // From must be at least 1, To at most the node count, From strictly below To, and Step
            // at least 1. For example, from 1, to 10, step 3 passes, while from 5, to 5 fails.
            if (from < 1 || to > nodes || from >= to || step < 1) {
                context.Show(caption, WrongFromToStep, ui::MessageKind::Error);
                return std::nullopt;
            }
            // These are references into whatever table `held` reads, and they are read by
            // NodesBetween before the loop below calls `add`.
            const model::NodeRecord& first = held(from);
            const model::NodeRecord& last = held(to);
            if (!model::CoordinatesComplete(first, dofCount) ||
                !model::CoordinatesComplete(last, dofCount)) {
                context.Show(caption, NeedCoordinates, ui::MessageKind::Error);
                return std::nullopt;
            }
            const std::vector<model::GeneratedNode> generated =
                model::NodesBetween(from, to, step, first.Coordinate, last.Coordinate);
            for (const model::GeneratedNode& node : generated) {
                // Only the first three coordinates go on for a three-dof problem and the first two
                // otherwise, so dofCount 2 or 6 hands on two.
                add(node.Node, std::span(node.Coordinate).first(dofCount == 3 ? 3 : 2));
            }
            return static_cast<int>(generated.size());
        });
}

}  // namespace quillon::dialogs
