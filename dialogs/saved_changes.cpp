#include "dialogs/saved_changes.h"

namespace quillon::dialogs {

namespace {

constexpr ui::BilingualText UnsavedChangesPrompt{
    "Warning: Changes Not Saved!\nWould You Like to Allow Saving?",
    "Atentie: Schimbarile nu sunt salvate!\nVreti sa permiteti salvarea?"};

}  // namespace

void SavedChanges::RunModal(const DialogContext& context, ui::Dialog& dialog,
                            std::string_view caption) {
    saved_ = true;
    context.Toolkit.RunModal(dialog);
    // Escape on the prompt keeps the changes within reach: it allows saving.
    while (!saved_ && context.Ask(caption, UnsavedChangesPrompt, ui::MessageAnswer::Yes) ==
                          ui::MessageAnswer::Yes) {
        context.Toolkit.RunModal(dialog);
    }
}

}  // namespace quillon::dialogs
