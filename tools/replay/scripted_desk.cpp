#include "tools/replay/scripted_desk.h"

#include "app/startup.h"
#include "model/utf8_text.h"
#include "resources/dialog_template_texts.h"
#include "ui/shown_text.h"

namespace quillon::replay {

ScriptedDesk::ScriptedDesk(Executor& executor)
    : executor_(executor), dialogs_(*this), messages_(*this), files_(*this), viewer_(*this) {}

int ScriptedDesk::Start(ui::Clock& clock, const app::StartOptions& options) {
    ui::TemplateLibrary templates(resources::DialogTemplateTexts());
    ui::PlatformServices platform{dialogs_, messages_, files_,    viewer_,
                                  clock,    images_,   pictures_, clipboard_};
    return app::RunQuillon(platform, templates, options);
}

int ScriptedDesk::TopDialog() {
    ui::Dialog* top = dialogs_.Topmost();
    return top == nullptr ? 0 : top->Template().Id;
}

ui::Dialog& ScriptedDesk::Top() {
    return *dialogs_.Topmost();
}

std::optional<ControlView> ScriptedDesk::Read(int controlId) {
    const ui::ControlState* control = Top().Control(controlId);
    if (control == nullptr) {
        return std::nullopt;
    }
    ControlView view;
    view.Kind = control->Template->Kind;
    view.Enabled = control->Enabled;
    view.Visible = control->Visible;
    view.Checked = control->Checked;
    view.ShowsImage = control->Picture != nullptr;
    view.Selected = control->Selected;
    view.Count = control->Items.Count();
    for (const ui::MenuItem& item : control->Menu) {
        view.MenuItems.push_back(item.Text);
    }
    if (control->Figure) {
        view.ShowDrawing(*control->Figure);
    }
    if (control->Overlay) {
        view.ShowDrawing(*control->Overlay);
    }
    // The record has no screen: what it marks is in the middle by definition.
    if (control->Marked) {
        view.Ringed = ControlView::PlaceText(*control->Marked);
    }
    bool list = view.Kind == ui::ControlKind::ListBox || view.Kind == ui::ControlKind::ComboBox;
    // Texts as a person reads them on the screen, as the Qt desk reads them from its widgets.
    if (!list) {
        view.Text = ui::ShownText(control->Text);
    } else if (view.Selected >= 1 && view.Selected <= view.Count) {
        view.Text = ui::ShownText(control->Items.Text(view.Selected));
    }
    return view;
}

std::string ScriptedDesk::ItemText(int controlId, int item) {
    return ui::ShownText(Top().Control(controlId)->Items.Text(item));
}

void ScriptedDesk::Type(int controlId, const std::string& text) {
    ui::Dialog& dialog = Top();
    // One keystroke per character, however many bytes it has.
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = model::CharacterBytes(text, at);
        const ui::ControlState* control = dialog.Control(controlId);
        // A keystroke whose callback ended the dialog or disabled the field ends the typing.
        if (dialog.ExitCode || !control->Enabled) {
            return;
        }
        // The person edits what the field shows, as on the screen.
        dialog.UserEditText(controlId, ui::ShownText(control->Text) + text.substr(at, length));
    }
}

void ScriptedDesk::Erase(int controlId, int presses) {
    ui::Dialog& dialog = Top();
    for (int i = 0; i < presses; ++i) {
        const ui::ControlState* control = dialog.Control(controlId);
        if (dialog.ExitCode || !control->Enabled || control->Text.empty()) {
            return;
        }
        dialog.UserEditText(controlId, model::WithoutLastCharacter(ui::ShownText(control->Text)));
    }
}

void ScriptedDesk::Paste(int controlId, const std::string& text) {
    Top().UserEditText(controlId, text);
}

void ScriptedDesk::Select(int controlId, int item) {
    Top().UserSelectItem(controlId, item);
}

void ScriptedDesk::Click(int controlId) {
    Top().UserClick(controlId);
}

void ScriptedDesk::Close() {
    Top().UserClose();
}

void ScriptedDesk::Menu(int controlId, const std::string& item) {
    Top().UserPickMenuItem(controlId, item);
}

void ScriptedDesk::SetClipboard(const std::string& text) {
    clipboard_.SetText(text);
}

std::string ScriptedDesk::ClipboardText() {
    return clipboard_.Text();
}

// A control turns with the wheel only while it has the focus, and the pointer passing over it
// gives it none; the headless dialogs have no focus at all, so the wheel changes nothing here.
void ScriptedDesk::Wheel(int, int) {}

void ScriptedDesk::Act(ui::Dialog&) {
    executor_.Step();
}

ui::MessageAnswer ScriptedDesk::Answer(std::string_view caption, std::string_view text,
                                       ui::MessageKind kind, ui::MessageAnswer onClose) {
    const ui::MessageAnswer answer = executor_.OnMessage(caption, text, kind);
    return answer == ui::MessageAnswer::Close ? onClose : answer;
}

std::optional<std::string> ScriptedDesk::Choose(const ui::FileChooserRequest& request) {
    return executor_.OnChooser(request);
}

void ScriptedDesk::Viewed(const std::filesystem::path& file) {
    executor_.OnViewed(file);
}

}  // namespace quillon::replay
