/*
 * Drives the main dialog without a screen: the scripted backends call back into Act, Answer,
 * Choose and Viewed, which replay queued steps and canned replies.
 */
#include "bench/headless_session.h"

#include <stdexcept>

#include "app/main_dialog.h"
#include "resources/dialog_template_texts.h"

namespace quillon::bench {

// context_ is declared after platform_ and templates_, so both exist before it takes them.
HeadlessSession::HeadlessSession()
    : templates_(resources::DialogTemplateTexts()), context_(platform_, templates_) {}

void HeadlessSession::RunMainDialog(std::deque<Step> steps, std::string chosen) {
    steps_ = std::move(steps);
    chosen_ = std::move(chosen);
    app::RunMainDialog(context_);
}

void HeadlessSession::Act(ui::Dialog& topmost) {
    if (!steps_.empty()) {
        // The step is removed before it runs, so a dialog it opens takes the following step.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step(topmost);
        return;
    }
    if (!topmost.UserClick(app::main_dialog::Done)) {
        throw std::logic_error("DONE cannot be pressed");
    }
}

ui::MessageAnswer HeadlessSession::Answer(std::string_view, std::string_view, ui::MessageKind kind,
                                          ui::MessageAnswer) {
    // onClose is ignored.
    return kind == ui::MessageKind::Prompt ? ui::MessageAnswer::Yes : ui::MessageAnswer::Ok;
}

std::optional<std::string> HeadlessSession::Choose(const ui::FileChooserRequest&) {
    return chosen_;
}

void HeadlessSession::Viewed(const std::filesystem::path&) {}

}  // namespace quillon::bench
