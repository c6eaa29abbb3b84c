/*
 * Turns the line-based text form of a dialog template into a DialogTemplate, and looks controls up
 * in it by id. ParseDialogTemplate cuts the text into lines and gives each to a LineReader. The
 * LineReader consumes blank-separated words, whole numbers and quoted captions from the front of
 * its line, and throws std::invalid_argument with the line number at the first field it cannot
 * read. A single DIALOG line must come before any control line; each control line gives its kind,
 * id, caption and box, then flags that ApplyFlag sets.
 */
#include "ui/dialog_template.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace quillon::ui {

// A linear search in template order; UnnamedControl is never found, so any number of labels and
// frames can share it.
const ControlTemplate* DialogTemplate::Find(int controlId) const {
    for (const ControlTemplate& control : Controls) {
        if (control.Id == controlId && controlId != UnnamedControl) {
            return &control;
        }
    }
    return nullptr;
}

namespace {

struct LineReader {
    std::string_view line;
    int lineNumber;

    [[noreturn]] void Fail(const std::string& reason) const {
        throw std::invalid_argument("template line " + std::to_string(lineNumber) + ": " + reason);
    }

    void SkipBlanks() {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    }

    bool AtEnd() {
        SkipBlanks();
        return line.empty();
    }

    // Words split on spaces and tabs only; a word due where the line has ended is an error, which
    // is how a line with too few fields is reported.
    std::string_view Word() {
        SkipBlanks();
        std::size_t end = 0;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
            ++end;
        }
        std::string_view word = line.substr(0, end);
        line.remove_prefix(end);
        if (word.empty()) {
            Fail("a word is missing");
        }
        return word;
    }

    int Integer() {
        std::string_view word = Word();
        int value = 0;
        // from_chars must use up the whole word: "12px", "+5" and a value outside int all fail
        // rather than being cut short.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail("'" + std::string(word) + "' is not a whole number");
        }
        return value;
    }

    // A double-quoted caption; \n is a line break, \" a quote and \\ a backslash.
    std::string Quoted() {
        SkipBlanks();
        if (line.empty() || line.front() != '"') {
            Fail("a quoted caption is expected");
        }
        line.remove_prefix(1);
        std::string text;
        while (!line.empty() && line.front() != '"') {
            char c = line.front();
            line.remove_prefix(1);
            // Any escaped character other than n stands for itself; a backslash that ends the line
            // is kept as text, and the loop then stops with no closing quote.
            if (c == '\\' && !line.empty()) {
                c = line.front() == 'n' ? '\n' : line.front();
                line.remove_prefix(1);
            }
            text += c;
        }
        if (line.empty()) {
            Fail("the caption has no closing quote");
        }
        line.remove_prefix(1);
        return text;
    }
};

// Built once on first use; keywords match case-sensitively, and the string_view keys point at
// literals, so they stay valid.
const std::map<std::string_view, ControlKind>& ControlKinds() {
    static const std::map<std::string_view, ControlKind> kinds = {
        {"TEXT", ControlKind::StaticText},
        {"GROUPBOX", ControlKind::GroupBox},
        {"PUSHBUTTON", ControlKind::PushButton},
        {"CHECKBOX", ControlKind::CheckBox},
        {"EDIT", ControlKind::Edit},
        {"LISTBOX", ControlKind::ListBox},
        {"COMBOBOX", ControlKind::ComboBox},
        {"DRAWING", ControlKind::Drawing}};
    return kinds;
}

// Flags only set fields, so repeating one is harmless; of ICON and BITMAP the later one wins.
void ApplyFlag(LineReader& reader, std::string_view flag, ControlTemplate& control) {
    if (flag == "HIDDEN") {
        control.Visible = false;
    } else if (flag == "DISABLED") {
        control.Disabled = true;
    } else if (flag == "DEFAULT") {
        control.DefaultButton = true;
    } else if (flag == "SUNKEN") {
        control.Sunken = true;
    } else if (flag == "AUTOSCROLL") {
        control.AutoScroll = true;
    } else if (flag == "VSCROLL") {
        control.VerticalScroll = true;
    } else if (flag == "ICON") {
        control.Image = ImageKind::Icon;
    } else if (flag == "BITMAP") {
        control.Image = ImageKind::Bitmap;
    } else if (flag == "GROWX") {
        control.GrowsAcross = true;
    } else if (flag == "GROWY") {
        control.GrowsDown = true;
    } else if (flag == "MOVEX") {
        control.MovesAcross = true;
    } else if (flag == "MOVEY") {
        control.MovesDown = true;
    } else {
        reader.Fail("unknown flag '" + std::string(flag) + "'");
    }
}

}  // namespace

DialogTemplate ParseDialogTemplate(std::string_view text) {
    DialogTemplate dialog;
    bool headerSeen = false;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        LineReader reader{line, lineNumber};
        // Blank lines and lines whose first non-blank character is # are skipped, but they still
        // advance the line count.
        if (reader.AtEnd() || reader.line.front() == '#') {
            continue;
        }
        std::string_view keyword = reader.Word();
        if (keyword == "DIALOG") {
            if (headerSeen) {
                reader.Fail("a second DIALOG line");
            }
            headerSeen = true;
            dialog.Id = reader.Integer();
            dialog.Caption = reader.Quoted();
            dialog.Width = reader.Integer();
            dialog.Height = reader.Integer();
            while (!reader.AtEnd()) {
                std::string_view flag = reader.Word();
                if (flag != "RESIZABLE") {
                    reader.Fail("unknown dialog flag '" + std::string(flag) + "'");
                }
                dialog.Resizable = true;
            }
        } else {
            // The kind is checked before the header, so an unknown keyword is reported as such
            // even ahead of the DIALOG line.
            auto kind = ControlKinds().find(keyword);
            if (kind == ControlKinds().end()) {
                reader.Fail("unknown control kind '" + std::string(keyword) + "'");
            }
            if (!headerSeen) {
                reader.Fail("a control before the DIALOG line");
            }
            // For example PUSHBUTTON 3 "OK" 10 20 50 14 DEFAULT gives a push button with id 3 and
            // caption OK, boxed at (10, 20), 50 by 14, marked as the default button.
            ControlTemplate control;
            control.Kind = kind->second;
            control.Id = reader.Integer();
            control.Caption = reader.Quoted();
            control.X = reader.Integer();
            control.Y = reader.Integer();
            control.Width = reader.Integer();
            control.Height = reader.Integer();
            while (!reader.AtEnd()) {
                ApplyFlag(reader, reader.Word(), control);
            }
            // Find only sees controls already added, so the second line with an id is the one
            // blamed; unnamed controls may repeat.
            if (control.Id != UnnamedControl && dialog.Find(control.Id) != nullptr) {
                reader.Fail("control id " + std::to_string(control.Id) + " appears twice");
            }
            dialog.Controls.push_back(std::move(control));
        }
    }
    // An empty or all-comment text ends here, with no line number to name.
    if (!headerSeen) {
        throw std::invalid_argument("template has no DIALOG line");
    }
    return dialog;
}

}  // namespace quillon::ui
