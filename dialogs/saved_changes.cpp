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
    while (!saved_ && context.Show(caption, UnsavedChangesPrompt, ui::MessageKind::Prompt) ==
                          ui::MessageAnswer::Yes) {
        context.Toolkit.RunModal(dialog);
    }
}

}  // namespace quillon::dialogs
