#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/dialog_context.h"
#include "resources/dialog_template_texts.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::dialogs {

// Does the given steps in the dialog, then presses DONE; keeps the text of every message and
// answers every prompt with `PromptAnswer`.
class Person final : public ui::scripted::ScriptedUser {
  public:
    std::function<void(ui::Dialog&)> Steps;
    std::vector<std::string> Messages;
    ui::MessageAnswer PromptAnswer = ui::MessageAnswer::No;
    int DialogsShown = 0;

    void Act(ui::Dialog& dialog) override {
        ++DialogsShown;
        Steps(dialog);
        if (!dialog.UserClick(1)) {
            throw std::logic_error("DONE cannot be pressed");
        }
    }
    ui::MessageAnswer Answer(std::string_view, std::string_view text, ui::MessageKind kind,
                             ui::MessageAnswer) override {
        Messages.emplace_back(text);
        return kind == ui::MessageKind::Prompt ? PromptAnswer : ui::MessageAnswer::Ok;
    }
    std::optional<std::string> Choose(const ui::FileChooserRequest&) override { return {}; }
    void Viewed(const std::filesystem::path&) override {}
};

// A headless desk for one input dialog over a store the caller prepares, also in states that
// only a loaded file or a later change of the counts can leave behind.
class DialogDesk {
  protected:
    Person person_;
    ui::scripted::ScriptedDialogBackend backend_{person_};
    ui::scripted::ScriptedMessageBox messages_{person_};
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
    ui::DialogToolkit toolkit_{templates_, backend_};
    model::ProblemStore store_;
    std::string language_ = "English";
    ui::InterfaceImages images_;
    ui::scripted::ScriptedClipboard clipboard_;

    // Opens the dialog with `open`; the person does the steps, then presses DONE. Throws when the
    // dialog was never shown, as the checks among the steps would then pass unseen (a test fails
    // on it, and so does a benchmark that would otherwise time nothing).
    void Run(void (*open)(const DialogContext&), std::function<void(ui::Dialog&)> steps) {
        person_.Steps = std::move(steps);
        person_.DialogsShown = 0;
        open(DialogContext{store_, language_, toolkit_, messages_, images_, clipboard_});
        if (person_.DialogsShown < 1) {
            throw std::logic_error("the dialog was never shown, so no step ran");
        }
    }
    std::string Text(const ui::Dialog& dialog, int control, int selector = ui::DEFAULT) const {
        return toolkit_.GetText(dialog, control, selector);
    }
};

}  // namespace quillon::dialogs
