#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "ui/dialog_template.h"
#include "ui/drawing.h"
#include "ui/platform_services.h"

namespace quillon::replay {

// What a person sees of one control of the topmost dialog.
struct ControlView {
    ui::ControlKind Kind = ui::ControlKind::StaticText;
    bool Enabled = false;
    bool Visible = false;
    bool Checked = false;
    bool ShowsImage = false;  // a button's picture
    std::string Text;         // an edit's text, a caption, or the selected item of a list
    int Selected = 0;
    int Count = 0;
    // What a drawing control shows: its segments and the texts of its labels, in order, its
    // overlay's after its drawing's.
    int Segments = 0;
    std::vector<std::string> Labels;
    // The place of its drawing a drawing control rings in its middle, as "X Y Z" in shortest
    // decimals ("X Y Z off the middle" where the ring is elsewhere); empty when none.
    std::string Ringed;
    // The items of the control's context menu, in order.
    std::vector<std::string> MenuItems;

    // The place of a drawing as the runner writes it.
    static std::string PlaceText(const ui::Point& place) {
        std::string text;
        for (double coordinate : {place.X, place.Y, place.Z}) {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, coordinate).ptr;
            text += (text.empty() ? "" : " ") + std::string(digits, end);
        }
        return text;
    }

    // Adds what a drawing control shows of a drawing it was given.
    void ShowDrawing(const ui::Drawing& drawing) {
        Segments += static_cast<int>(drawing.Segments.size());
        for (const ui::Label& label : drawing.Labels) {
            Labels.push_back(label.Text);
        }
    }
};

// The desk the person works at: one dialog backend, seen and driven as a person would.
// Actions are only asked of controls that the caller found enabled and visible.
class Desk {
  public:
    virtual ~Desk() = default;
    // Runs the program as `options` start it until its main dialog ends; returns the code that
    // ended it.
    virtual int Start(ui::Clock& clock, const app::StartOptions& options) = 0;
    // Template id of the topmost open dialog, 0 when none is open.
    virtual int TopDialog() = 0;
    virtual std::optional<ControlView> Read(int controlId) = 0;
    virtual std::string ItemText(int controlId, int item) = 0;

    virtual void Type(int controlId, const std::string& text) = 0;
    virtual void Erase(int controlId, int presses) = 0;
    virtual void Paste(int controlId, const std::string& text) = 0;
    virtual void Select(int controlId, int item) = 0;
    virtual void Click(int controlId) = 0;
    virtual void Close() = 0;
    // Opens the control's context menu and picks the item with this text, which it has.
    virtual void Menu(int controlId, const std::string& item) = 0;
    // The text on the clipboard, which a person may have copied from anywhere.
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
    // Turns the wheel by notches (positive: away from the person) with the pointer over the
    // control, while the focus is elsewhere: the pointer merely passes over it.
    virtual void Wheel(int controlId, int notches) = 0;
};

}  // namespace quillon::replay
