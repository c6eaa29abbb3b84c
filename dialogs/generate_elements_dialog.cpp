/*
 * Runs the element generator. It reads a run of elements, a repeat count and the element and node
 * steps from five fields, and asks model::RepeatedElements for the whole set. Each generated
 * element is then passed to `add` with its two end nodes. RunGeneratorDialog owns the dialog, and
 * the lambda here only turns the typed fields into a count, or into an error that keeps the dialog
 * open.
 */
#include "dialogs/generate_elements_dialog.h"

#include "dialogs/generator_dialog.h"
#include "model/generation.h"

namespace quillon::dialogs {

namespace {

constexpr int TemplateId = 125;
constexpr int FirstField = 1210;
constexpr int LastField = 1211;
constexpr int TimesField = 1212;
constexpr int ElementStepField = 1213;
constexpr int NodeStepField = 1214;

constexpr ui::BilingualText OutOfRange{"Generated Elements or Nodes Out of Range",
                                       "Elemente sau noduri generate in afara domeniului"};
constexpr ui::BilingualText ElementsGenerated{"Elements Generated: ", "Elemente generate: "};

}  // namespace

void OpenGenerateElementsDialog(const DialogContext& context, std::string_view caption,
                                int elements, const ElementEndNodes& endNodes,
                                const AddElementEndNodes& add) {
    RunGeneratorDialog(context, TemplateId, caption, ElementsGenerated,
                       [&](const TypedInteger& typed) -> std::optional<int> {
                           // Brace initialisation fills model::Repetition's members in declaration
                           // order, so the fields must stay in this order to land in the right
                           // members.
                           const model::Repetition repetition{
                               typed(FirstField), typed(LastField), typed(TimesField),
                               typed(ElementStepField), typed(NodeStepField)};
                           const auto generated = model::RepeatedElements(
                               repetition, elements, context.Store.General.NodeCount, endNodes);
                           // When there is no result, the out-of-range message is shown before any
                           // `add` has run, so nothing reaches the working table and the dialog
                           // stays open.
                           if (!generated) {
                               context.Show(caption, OutOfRange, ui::MessageKind::Error);
                               return std::nullopt;
                           }
                           for (const model::GeneratedElement& element : *generated) {
                               add(element.Element, element.LeftNode, element.RightNode);
                           }
                           // RunGeneratorDialog shows this count under the caption and then closes
                           // the dialog.
                           return static_cast<int>(generated->size());
                       });
}

}  // namespace quillon::dialogs
