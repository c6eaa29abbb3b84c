#pragma once

#include <string>
#include <string_view>

#include "model/problem_store.h"
#include "ui/bilingual_text.h"
#include "ui/dialog_toolkit.h"
#include "ui/interface_images.h"
#include "ui/platform_services.h"

namespace quillon::dialogs {

// What an input dialog works with: the problem, the language of the moment, the dialog layer,
// the message box and the button pictures.
struct DialogContext {
    model::ProblemStore& Store;
    const std::string& LanguageCode;
    const ui::DialogToolkit& Toolkit;
    ui::MessageBoxService& Messages;
    const ui::InterfaceImages& Images;
    ui::Clipboard& Clip;

    void Show(std::string_view caption, const ui::BilingualText& text, ui::MessageKind kind) const {
        Messages.Show(caption, text.In(LanguageCode), kind);
    }
    ui::MessageAnswer Ask(std::string_view caption, const ui::BilingualText& text,
                          ui::MessageAnswer onClose) const {
        return Messages.Ask(caption, text.In(LanguageCode), onClose);
    }
};

}  // namespace quillon::dialogs
