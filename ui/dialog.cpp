/*
 * Keeps a dialog as plain records and turns a person's actions into record changes followed by
 * callbacks. Build makes one ControlState for each template control. Each User* operation finds
 * its control by id, refuses a missing, disabled, hidden or wrong-kind control, changes the record
 * and then raises the matching callback. Every raise calls a copy of the callback, so one that
 * replaces the record's callbacks or menu does not destroy the function while it runs. Clicks go
 * through Click, which toggles check boxes and ends the run with the button's id when a push
 * button has no Clicked callback.
 */
#include "ui/dialog.h"

#include "model/one_line_text.h"
#include "ui/shown_text.h"

namespace quillon::ui {

CallbackKind DefaultCallbackKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return CallbackKind::Change;
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
            return CallbackKind::SelectionChange;
        default:
            return CallbackKind::Clicked;
    }
}

// Returns the first registration of the kind, so a later registration of the same kind is never
// raised.
const Callback* ControlState::FindCallback(CallbackKind kind) const {
    for (const auto& [registered, callback] : Callbacks) {
        if (registered == kind) {
            return &callback;
        }
    }
    return nullptr;
}

ControlState* Dialog::Control(int controlId) {
    // A lookup by this id always finds nothing, so controls that carry it cannot be reached by id.
    if (controlId == UnnamedControl) {
        return nullptr;
    }
    // A plain search in template order; when ids repeat, the first control with the id wins.
    for (ControlState& control : controls_) {
        if (control.Template->Id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

const ControlState* Dialog::Control(int controlId) const {
    // Shares the one lookup; the cast only lends constness back, since the lookup changes nothing.
    return const_cast<Dialog*>(this)->Control(controlId);
}

void Dialog::Build(const DialogTemplate& layout) {
    // Clearing first means a rebuild drops the previous controls, callbacks, icon and exit code.
    Clear();
    template_ = &layout;
    controls_.reserve(layout.Controls.size());
    for (const ControlTemplate& control : layout.Controls) {
        ControlState state;
        // Points into layout.Controls, so the layout must outlive this record.
        state.Template = &control;
        // Edits and lists start with no text; every other kind shows its caption.
        if (control.Kind != ControlKind::Edit && control.Kind != ControlKind::ListBox &&
            control.Kind != ControlKind::ComboBox) {
            state.Text = control.Caption;
        }
        state.Enabled = !control.Disabled;
        state.Visible = control.Visible;
        controls_.push_back(std::move(state));
    }
}

void Dialog::Clear() {
    template_ = nullptr;
    controls_.clear();
    DialogCallback = nullptr;
    WindowIcon.reset();
    ExitCode.reset();
}

void Dialog::RaiseDialogCallback(CallbackKind kind) {
    if (DialogCallback) {
        // A copy, so that a callback that replaces the record's callbacks stays alive.
        Callback callback = DialogCallback;
        callback(*this, template_->Id, kind);
    }
}

void Dialog::RaiseCallback(int controlId, CallbackKind kind) {
    const ControlState* control = Control(controlId);
    if (control == nullptr) {
        return;
    }
    if (const Callback* found = control->FindCallback(kind)) {
        Callback callback = *found;
        callback(*this, controlId, kind);
    }
}

bool Dialog::Usable(const ControlState* control) const {
    return control != nullptr && control->Enabled && control->Visible;
}

bool Dialog::UserSetText(int controlId, std::string_view text) {
    ControlState* control = Control(controlId);
    if (!Usable(control) || control->Template->Kind != ControlKind::Edit) {
        return false;
    }
    // The comparison uses the one-line form, so it matches exactly what would be stored.
    std::string line = model::OneLineText(text);
    // Pasting a text over the same text changes nothing, and so raises nothing.
    if (line != control->Text) {
        control->Text = std::move(line);
        RaiseCallback(controlId, CallbackKind::Change);
    }
    return true;
}

bool Dialog::UserEditText(int controlId, std::string_view shown) {
    const ControlState* control = Control(controlId);
    // The missing control is checked here because EditedBytes needs its current bytes; UserSetText
    // does the remaining checks.
    return control != nullptr && UserSetText(controlId, EditedBytes(control->Text, shown));
}

bool Dialog::UserSelectItem(int controlId, int item) {
    ControlState* control = Control(controlId);
    if (!Usable(control) || (control->Template->Kind != ControlKind::ListBox &&
                             control->Template->Kind != ControlKind::ComboBox)) {
        return false;
    }
    if (!control->Items.Has(item)) {
        return false;
    }
    // Unlike a text, choosing the item that is already selected still raises SelectionChange.
    control->Selected = item;
    RaiseCallback(controlId, CallbackKind::SelectionChange);
    return true;
}

bool Dialog::UserDoubleClickItem(int controlId, int item) {
    // The first click of a double click has already selected the item.
    ControlState* control = Control(controlId);
    // Any control kind that holds the item is accepted, and Selected is left as it is.
    if (!Usable(control) || !control->Items.Has(item)) {
        return false;
    }
    RaiseCallback(controlId, CallbackKind::DoubleClick);
    return true;
}

bool Dialog::UserClick(int controlId) {
    ControlState* control = Control(controlId);
    if (!Usable(control) || (control->Template->Kind != ControlKind::PushButton &&
                             control->Template->Kind != ControlKind::CheckBox)) {
        return false;
    }
    Click(*control);
    return true;
}

bool Dialog::UserPickMenuItem(int controlId, std::string_view text) {
    return RaiseMenuItem(controlId, [text](const MenuItem& item) { return item.Text == text; });
}

bool Dialog::UserPressMenuKey(int controlId, MenuKey key) {
    // An item without a key has the key None, so None is refused first; otherwise it would pick
    // such an item.
    return key != MenuKey::None &&
           RaiseMenuItem(controlId, [key](const MenuItem& item) { return item.Key == key; });
}

bool Dialog::RaiseMenuItem(int controlId, const std::function<bool(const MenuItem&)>& chosen) {
    const ControlState* control = Control(controlId);
    if (!Usable(control)) {
        return false;
    }
    for (const MenuItem& item : control->Menu) {
        if (chosen(item)) {
            // A copy, so that a callback that changes the menu stays alive.
            Callback callback = item.Action;
            if (callback) {
                callback(*this, controlId, CallbackKind::Clicked);
            }
            return true;
        }
    }
    return false;
}

bool Dialog::UserClose() {
    // Id 2 acts as cancel; it is clicked even when hidden, because Usable is not consulted here.
    ControlState* cancel = Control(2);
    if (cancel == nullptr) {
        ExitCode = 2;
        return true;
    }
    if (!cancel->Enabled) {
        return false;
    }
    Click(*cancel);
    return true;
}

void Dialog::Click(ControlState& control) {
    int id = control.Template->Id;
    // The toggle comes before the callback, so the callback reads the new state.
    if (control.Template->Kind == ControlKind::CheckBox) {
        control.Checked = !control.Checked;
    }
    // A check box with no callback only toggles; other kinds without one do nothing.
    if (control.FindCallback(CallbackKind::Clicked) != nullptr) {
        RaiseCallback(id, CallbackKind::Clicked);
    } else if (control.Template->Kind == ControlKind::PushButton) {
        // A push button without a callback of its own ends the run with its id.
        ExitCode = id;
    }
}

}  // namespace quillon::ui
