#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog.h"
#include "ui/platform_services.h"

namespace quillon::ui::scripted {

// The person at a headless desk: whoever drives the headless backend decides what happens each
// time the program waits for input.
class ScriptedUser {
  public:
    virtual ~ScriptedUser() = default;
    // One step of the person while dialog is the topmost one and waits; called until the
    // dialog's exit code is set.
    virtual void Act(Dialog& topmost) = 0;
    // onClose: what Escape or the close box would answer.
    virtual MessageAnswer Answer(std::string_view caption, std::string_view text, MessageKind kind,
                                 MessageAnswer onClose) = 0;
    // The absolute path the person confirms, or nothing for cancel.
    virtual std::optional<std::string> Choose(const FileChooserRequest& request) = 0;
    virtual void Viewed(const std::filesystem::path& file) = 0;
};

}  // namespace quillon::ui::scripted
