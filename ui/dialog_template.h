#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon::ui {

// Id of labels and frames that no code addresses.
inline constexpr int UnnamedControl = -1;

enum class ControlKind {
    StaticText,
    GroupBox,
    PushButton,
    CheckBox,
    Edit,
    ListBox,
    ComboBox,
    Drawing,
};

enum class ImageKind { None, Icon, Bitmap };

// One control of a static dialog layout. Positions are in template units: a quarter of the
// dialog font's average character width across, an eighth of its line height down.
struct ControlTemplate {
    int Id = UnnamedControl;
    ControlKind Kind = ControlKind::StaticText;
    std::string Caption;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Disabled = false;
    bool DefaultButton = false;
    bool Sunken = false;
    bool AutoScroll = false;
    bool VerticalScroll = false;
    ImageKind Image = ImageKind::None;
    // In a resizable dialog: the control widens or heightens with the window, or keeps its
    // distance to the window's right or bottom edge.
    bool GrowsAcross = false;
    bool GrowsDown = false;
    bool MovesAcross = false;
    bool MovesDown = false;
};

struct DialogTemplate {
    int Id = 0;
    std::string Caption;
    int Width = 0;
    int Height = 0;
    // The person may make the window larger than its template size, never smaller.
    bool Resizable = false;
    std::vector<ControlTemplate> Controls;

    const ControlTemplate* Find(int controlId) const;
};

// Reads one template from its text form (see resources/templates/README.md). Throws
// std::invalid_argument naming the line when the text is malformed.
DialogTemplate ParseDialogTemplate(std::string_view text);

}  // namespace quillon::ui
