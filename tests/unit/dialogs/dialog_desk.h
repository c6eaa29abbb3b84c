#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_context.h"
#include "resources/dialog_template_texts.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::dialogs {

// Does the given steps in the dialog, then presses DONE.
class Person final : public ui::scripted::ScriptedUser {
  public:
    std::function<void(ui::Dialog&)> Steps;
    std::vector<std::string> Messages;

    void Act(ui::Dialog& dialog) override {
        Steps(dialog);
        ASSERT_TRUE(dialog.UserClick(1));
    }
    ui::MessageAnswer Answer(std::string_view, std::string_view text, ui::MessageKind,
                             ui::MessageAnswer) override {
        Messages.emplace_back(text);
        return ui::MessageAnswer::Ok;
    }
    std::optional<std::string> Choose(const ui::FileChooserRequest&) override { return {}; }
    void Viewed(const std::filesystem::path&) override {}
};

// A problem and the headless dialog layer with a person at it, for the states of an input
// dialog that only a loaded file or other dialogs leave behind.
class DialogDesk : public ::testing::Test {
  protected:
    Person person_;
    ui::scripted::ScriptedDialogBackend backend_{person_};
    ui::scripted::ScriptedMessageBox messages_{person_};
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
    ui::DialogToolkit toolkit_{templates_, backend_};
    model::ProblemStore store_;
    std::string language_ = "English";
    ui::InterfaceImages images_;

    // Opens the dialog with open; the person does the steps and presses DONE.
    void Run(const std::function<void(const DialogContext&)>& open,
             std::function<void(ui::Dialog&)> steps) {
        person_.Steps = std::move(steps);
        open(DialogContext{store_, language_, toolkit_, messages_, images_});
    }
    std::string Text(const ui::Dialog& dialog, int control) const {
        return toolkit_.GetText(dialog, control);
    }
};

}  // namespace quillon::dialogs
