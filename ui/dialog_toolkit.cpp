/*
 * Reads and writes the state of a dialog built from a template, addressing each control by its id
 * and each value by a selector. InitDialog must succeed first: it builds the dialog from the
 * TemplateLibrary. Later calls find controls through Dialog::Control and do nothing, or return 0,
 * false or empty text, when the id names no control. What a selector means depends on the
 * control's kind: lists keep items and a selection, check boxes a checked flag, other controls a
 * text.
 */
#include "ui/dialog_toolkit.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "model/one_line_text.h"
#include "model/utf8_text.h"

namespace quillon::ui {

namespace {

bool IsList(const ControlState& control) {
    ControlKind kind = control.Template->Kind;
    return kind == ControlKind::ListBox || kind == ControlKind::ComboBox;
}

bool HasItem(const ControlState& control, int item) {
    return control.Items.Has(item);
}

// The list of a list box or combo box; nothing for other controls.
ItemList* ListOf(Dialog& dialog, int control) {
    ControlState* state = dialog.Control(control);
    return state != nullptr && IsList(*state) ? &state->Items : nullptr;
}

std::string DecimalText(int value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

bool DialogToolkit::InitDialog(int templateId, Dialog& dialog) const {
    const DialogTemplate* layout = templates_.Find(templateId);
    if (layout == nullptr) {
        return false;
    }
    dialog.Build(*layout);
    return true;
}

bool DialogToolkit::SetCallback(Dialog& dialog, int id, Callback callback,
                                std::optional<CallbackKind> kind) const {
    if (!dialog.Initialised()) {
        return false;
    }
    // The template id addresses the dialog itself; the kind is then ignored.
    if (id == dialog.Template().Id) {
        dialog.DialogCallback = std::move(callback);
        return true;
    }
    ControlState* control = dialog.Control(id);
    if (control == nullptr) {
        return false;
    }
    // A control keeps one callback per kind: registering a kind again replaces the earlier
    // callback rather than adding a second.
    CallbackKind wanted = kind.value_or(DefaultCallbackKind(control->Template->Kind));
    for (auto& [registered, existing] : control->Callbacks) {
        if (registered == wanted) {
            existing = std::move(callback);
            return true;
        }
    }
    control->Callbacks.emplace_back(wanted, std::move(callback));
    return true;
}

void DialogToolkit::SetInteger(Dialog& dialog, int control, int value, int selector) const {
    ControlState* state = dialog.Control(control);
    if (state == nullptr) {
        return;
    }
    // ENABLED applies to every kind; the remaining selectors are read by kind, and a selector a
    // kind does not use is ignored.
    if (selector == ENABLED) {
        state->Enabled = value != 0;
    } else if (IsList(*state)) {
        if (selector == ITEM_COUNT) {
            // Resets the list to value items with no kept texts and clears the selection; ItemList
            // takes a negative count as 0.
            state->Items.Reset(value);
            state->Selected = 0;
        } else if (selector == DEFAULT || selector == SELECTION || selector == 1) {
            // Items are numbered from 1 and 0 means nothing selected, so a value that names no
            // item clears the selection rather than keeping a stale one.
            state->Selected = HasItem(*state, value) ? value : 0;
        }
    } else if (state->Template->Kind == ControlKind::CheckBox) {
        // A check box takes any selector but ENABLED as its checked state; nonzero checks it.
        state->Checked = value != 0;
    } else if (selector == DEFAULT || selector == TITLE || selector == SELECTION) {
        // Other controls show the number as text, e.g. -42 becomes "-42", which GetInteger parses
        // back.
        state->Text = DecimalText(value);
    }
}

void DialogToolkit::SetLogical(Dialog& dialog, int control, bool value, int selector) const {
    ControlState* state = dialog.Control(control);
    if (state == nullptr) {
        return;
    }
    if (selector == ENABLED) {
        state->Enabled = value;
    } else if (state->Template->Kind == ControlKind::CheckBox) {
        state->Checked = value;
    }
}

void DialogToolkit::SetText(Dialog& dialog, int control, std::string_view text, int selector,
                            std::optional<std::size_t> length) const {
    ControlState* state = dialog.Control(control);
    if (state == nullptr) {
        return;
    }
    std::string value(length ? model::FirstCharacters(text, *length) : text);
    if (state->Template->Kind == ControlKind::Edit) {
        state->Text = model::OneLineText(value);
        return;
    }
    if (!IsList(*state)) {
        state->Text = std::move(value);
        return;
    }
    if (selector == ADD_ITEM) {
        state->Items.Add(std::move(value));
    } else if (selector >= 1) {
        state->Items.Set(selector, std::move(value));
    } else if (selector == DEFAULT || selector == SELECTION) {
        // Setting the text of a list selects the first item that has it.
        for (int item = 1; item <= state->Items.Count(); ++item) {
            // Each comparison reads the item's text, which for a source-backed list calls the
            // source; with no match the selection stays as it was.
            if (state->Items.Text(item) == value) {
                state->Selected = item;
                break;
            }
        }
    }
}

void DialogToolkit::SetItemSource(Dialog& dialog, int control, int count,
                                  ItemList::Source source) const {
    if (ItemList* items = ListOf(dialog, control)) {
        items->Produce(count, std::move(source));
        // Old item numbers mean nothing in the new list, so the selection is cleared.
        dialog.Control(control)->Selected = 0;
    }
}

void DialogToolkit::RereadItems(Dialog& dialog, int control) const {
    if (ItemList* items = ListOf(dialog, control)) {
        items->RereadAll();
    }
}

void DialogToolkit::AddMenuItem(Dialog& dialog, int control, std::string_view text,
                                Callback callback, MenuKey key) const {
    if (ControlState* state = dialog.Control(control)) {
        state->Menu.push_back(MenuItem{std::string(text), key, std::move(callback)});
    }
}

void DialogToolkit::SetDrawing(Dialog& dialog, int control,
                               std::shared_ptr<const Drawing> drawing) const {
    ControlState* state = dialog.Control(control);
    if (state != nullptr && state->Template->Kind == ControlKind::Drawing) {
        state->Figure = std::move(drawing);
        // A new picture starts unturned, without the previous picture's mark or overlay.
        state->Turn = Orientation{};
        state->Marked.reset();
        state->Overlay.reset();
    }
}

void DialogToolkit::SetDrawingOverlay(Dialog& dialog, int control,
                                      std::shared_ptr<const Drawing> overlay) const {
    ControlState* state = dialog.Control(control);
    if (state != nullptr && state->Template->Kind == ControlKind::Drawing) {
        state->Overlay = std::move(overlay);
    }
}

void DialogToolkit::SetDrawingMark(Dialog& dialog, int control, std::optional<Point> place) const {
    ControlState* state = dialog.Control(control);
    if (state != nullptr && state->Template->Kind == ControlKind::Drawing) {
        // The point is copied into a shared record; an empty place stores null, taking the ring
        // away.
        state->Marked = place ? std::make_shared<const Point>(*place) : nullptr;
    }
}

int DialogToolkit::GetInteger(const Dialog& dialog, int control, int selector) const {
    const ControlState* state = dialog.Control(control);
    if (state == nullptr) {
        return 0;
    }
    if (selector == ENABLED) {
        return state->Enabled ? 1 : 0;
    }
    if (IsList(*state)) {
        if (selector == ITEM_COUNT) {
            return state->Items.Count();
        }
        // One selection at most, so slot 1 is the selected item and later slots are empty.
        if (selector == DEFAULT || selector == SELECTION || selector == 1) {
            return state->Selected;
        }
        return 0;
    }
    if (state->Template->Kind == ControlKind::CheckBox) {
        return state->Checked ? 1 : 0;
    }
    int value = 0;
    // Reads the leading decimal digits of the text: "12 m" gives 12. A text that does not start
    // with a number, or one out of int range, leaves value at 0, because from_chars does not write
    // on failure.
    std::from_chars(state->Text.data(), state->Text.data() + state->Text.size(), value);
    return value;
}

bool DialogToolkit::GetLogical(const Dialog& dialog, int control, int selector) const {
    const ControlState* state = dialog.Control(control);
    if (state == nullptr) {
        return false;
    }
    if (selector == ENABLED) {
        return state->Enabled;
    }
    return state->Template->Kind == ControlKind::CheckBox && state->Checked;
}

std::string DialogToolkit::GetText(const Dialog& dialog, int control, int selector,
                                   std::optional<std::size_t> length) const {
    const ControlState* state = dialog.Control(control);
    std::string text;
    if (state != nullptr) {
        if (!IsList(*state)) {
            text = state->Text;
        } else if (selector >= 1) {
            if (HasItem(*state, selector)) {
                text = model::FirstCharacters(state->Items.Text(selector), ItemTextWidth);
            }
        } else if (HasItem(*state, state->Selected)) {
            text = state->Items.Text(state->Selected);
        }
    }
    if (length) {
        // Cut to length characters, then padded with blanks to exactly length: with 6, "Beam"
        // becomes "Beam  " and "Cantilever" becomes "Cantil". Cutting first keeps the pad count
        // from going below zero.
        text.resize(model::FirstCharacters(text, *length).size());
        text.append(*length - model::CharacterCount(text), ' ');
    }
    return text;
}

int DialogToolkit::RunModal(Dialog& dialog) const {
    if (!dialog.Initialised()) {
        return -1;
    }
    // A code left by ExitDialog during an earlier run is cleared before the new run starts.
    dialog.ExitCode.reset();
    return backend_.RunModal(dialog);
}

void DialogToolkit::ExitDialog(Dialog& dialog, int code) const {
    // Only records the code; nothing is closed here.
    dialog.ExitCode = code;
}

void DialogToolkit::ReleaseDialog(Dialog& dialog) const {
    dialog.Clear();
}

}  // namespace quillon::ui
