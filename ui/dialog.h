#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/drawing.h"
#include "ui/image.h"
#include "ui/item_list.h"
#include "ui/view_transform.h"

namespace quillon::ui {

// Selectors: which value of a control an operation reads or writes. A value n >= 1 is list
// item n (text operations) or selection slot n of a list box (integer operations).
inline constexpr int DEFAULT = 0;
inline constexpr int TITLE = -2;
inline constexpr int ENABLED = -3;
inline constexpr int SELECTION = -5;
inline constexpr int ITEM_COUNT = -13;
inline constexpr int ADD_ITEM = -21;

// Longest text of a list item, in characters.
inline constexpr std::size_t ItemTextWidth = 256;

enum class CallbackKind : int {
    Init = 0,
    Destroy = -15,
    SizeChange = -24,
    Clicked = -4,
    Change = -6,
    Update = -7,
    SelectionChange = -10,
    DoubleClick = -14,
    GainFocus = -18,
    LoseFocus = -19,
};

class Dialog;
using Callback = std::function<void(Dialog& dialog, int controlId, CallbackKind kind)>;

// The key that does what a menu item does while its control has the focus.
enum class MenuKey { None, Paste, Copy };

// An item of a control's context menu; its callback is raised with the kind Clicked.
struct MenuItem {
    std::string Text;
    MenuKey Key = MenuKey::None;
    Callback Action;
};

// The kind a control calls back on when none is named.
CallbackKind DefaultCallbackKind(ControlKind kind);

// Everything a control shows, so that values live before a window exists and after it closed.
struct ControlState {
    const ControlTemplate* Template = nullptr;
    std::string Text;  // caption of statics and buttons, text of edits
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    ItemList Items;
    int Selected = 0;  // 1-based item, 0 = none
    ImageHandle Picture;
    // What a drawing control shows. It is replaced whole, never changed in place, so a view
    // knows a new drawing by its address.
    std::shared_ptr<const Drawing> Figure;
    // A small drawing painted over the figure in the same view, so something can be shown on a
    // large figure without copying it; replaced whole like the figure, null for none.
    std::shared_ptr<const Drawing> Overlay;
    // Where the person turned a three-dimensional drawing to; a new drawing starts isometric.
    Orientation Turn;
    // A place of the drawing shown to the person: brought to the middle of the control and ringed.
    // Replaced whole at each request, so a view knows a new one by its address and brings the
    // place back also after the person moved away from it; null rings nothing.
    std::shared_ptr<const Point> Marked;
    std::vector<std::pair<CallbackKind, Callback>> Callbacks;
    // The context menu, in order; empty: the control has none.
    std::vector<MenuItem> Menu;

    const Callback* FindCallback(CallbackKind kind) const;
};

// A dialog record: built from a template, it holds the truth about every control. Backends show
// it and report what the person does through the User* operations, which change the record and
// then raise the control's callback, exactly as a person's action would.
class Dialog {
  public:
    bool Initialised() const { return template_ != nullptr; }
    const DialogTemplate& Template() const { return *template_; }

    ControlState* Control(int controlId);
    const ControlState* Control(int controlId) const;
    std::vector<ControlState>& Controls() { return controls_; }
    const std::vector<ControlState>& Controls() const { return controls_; }

    Callback DialogCallback;  // init and destroy
    ImageHandle WindowIcon;

    // The modal run: set by ExitDialog, read by the backend after every callback.
    std::optional<int> ExitCode;

    void Build(const DialogTemplate& layout);
    void Clear();

    void RaiseDialogCallback(CallbackKind kind);
    void RaiseCallback(int controlId, CallbackKind kind);

    // What a person can do. Each returns false and changes nothing when the control is missing,
    // of the wrong kind, disabled or (except for Escape on id 2) not visible.
    // A typed or pasted text is kept as one line (model/one_line_text.h); the change callback comes
    // only when the field's text changed.
    bool UserSetText(int controlId, std::string_view text);
    // The same for a person's edit of the text as the field shows it (ui/shown_text.h): the bytes
    // of every character the person did not change stay as they were.
    bool UserEditText(int controlId, std::string_view shown);
    bool UserSelectItem(int controlId, int item);
    bool UserDoubleClickItem(int controlId, int item);
    bool UserClick(int controlId);
    // The item of the control's context menu with this text, or the key of an item pressed while
    // the control has the focus.
    bool UserPickMenuItem(int controlId, std::string_view text);
    bool UserPressMenuKey(int controlId, MenuKey key);
    // Escape or the close box: a click on id 2, also when it is hidden; nothing while it is
    // disabled.
    bool UserClose();

  private:
    bool Usable(const ControlState* control) const;
    void Click(ControlState& control);
    // Raises the first item of the control's menu that is chosen; false when none is.
    bool RaiseMenuItem(int controlId, const std::function<bool(const MenuItem&)>& chosen);

    const DialogTemplate* template_ = nullptr;
    std::vector<ControlState> controls_;
};

}  // namespace quillon::ui
