/*
 * Shared modal loop of the generator dialogs: it opens the template, binds DONE to the caller's
 * `generate`, and closes only when `generate` returns a count.
 */
#include "dialogs/generator_dialog.h"

#include <string>

#include "model/number_text.h"

namespace quillon::dialogs {

void RunGeneratorDialog(
    const DialogContext& context, int templateId, std::string_view caption,
    const ui::BilingualText& made,
    const std::function<std::optional<int>(const TypedInteger& typed)>& generate) {
    constexpr int Done = 1;
    const ui::DialogToolkit& toolkit = context.Toolkit;
    ui::Dialog dialog;
    toolkit.InitDialog(templateId, dialog);
    // Each call reads the field's text anew, so `generate` sees what is typed at the moment DONE
    // is pressed.
    const TypedInteger typed = [&](int field) {
        return model::HeldToInt(model::TextToInteger(toolkit.GetText(dialog, field)));
    };
    toolkit.SetCallback(dialog, Done, [&](ui::Dialog&, int, ui::CallbackKind) {
        const std::optional<int> count = generate(typed);
        // With no count, `generate` has already shown its error, so the dialog stays open for
        // another try.
        if (!count) {
            return;
        }
        context.Messages.Show(
            caption, std::string(made.In(context.LanguageCode)) + model::IntegerText(*count),
            ui::MessageKind::Information);
        toolkit.ExitDialog(dialog, Done);
    });
    toolkit.RunModal(dialog);
    // The callbacks capture locals by reference, so the dialog is released here, while those
    // locals still exist.
    toolkit.ReleaseDialog(dialog);
}

}  // namespace quillon::dialogs
