#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialog_context.h"
#include "resources/dialog_template_texts.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::dialogs {

// Does the given steps in the dialog, then presses DONE; keeps every message text and gives
// Reply to each.
class Person final : public ui::scripted::ScriptedUser {
  public:
    std::function<void(ui::Dialog&)> Steps;
    std::vector<std::string> Messages;
    ui::MessageAnswer Reply = ui::MessageAnswer::No;

    void Act(ui::Dialog& dialog) override {
        Steps(dialog);
        ASSERT_TRUE(dialog.UserClick(1));
    }
    ui::MessageAnswer Answer(std::string_view, std::string_view text, ui::MessageKind,
                             ui::MessageAnswer) override {
        Messages.emplace_back(text);
        return Reply;
    }
    std::optional<std::string> Choose(const ui::FileChooserRequest&) override { return {}; }
    void Viewed(const std::filesystem::path&) override {}
};

// A problem store and a headless desk on which an input dialog runs as a person drives it.
class DialogTest : public ::testing::Test {
  protected:
    Person person_;
    ui::scripted::ScriptedDialogBackend backend_{person_};
    ui::scripted::ScriptedMessageBox messages_{person_};
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
    ui::DialogToolkit toolkit_{templates_, backend_};
    model::ProblemStore store_;
    std::string language_ = "English";
    ui::InterfaceImages images_;

    // Runs the dialog that open opens, with the person doing steps in it.
    void Run(void (*open)(const DialogContext&), std::function<void(ui::Dialog&)> steps) {
        person_.Steps = std::move(steps);
        open(DialogContext{store_, language_, toolkit_, messages_, images_});
    }
    std::string Text(const ui::Dialog& dialog, int control, int selector = ui::DEFAULT) const {
        return toolkit_.GetText(dialog, control, selector);
    }
};

}  // namespace quillon::dialogs
