#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog_backend.h"
#include "ui/drawing.h"
#include "ui/image.h"
#include "ui/view_transform.h"

namespace quillon::ui {

enum class MessageKind { Error, Information, Prompt };
// Close: Escape or the close box, which a box turns into the answer that loses nothing.
enum class MessageAnswer { Ok, Yes, No, Close };

// A message box without owner window: OK with the error or information icon, or Yes/No with
// the warning icon for a prompt.
class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // An error or information box, answered with OK.
    void Show(std::string_view caption, std::string_view text, MessageKind kind) {
        Present(caption, text, kind, MessageAnswer::Ok);
    }
    // A Yes/No prompt. `onClose` is the answer that loses nothing: Escape and the close box give
    // it, and it is the default button, so Enter pressed in passing gives it too.
    MessageAnswer Ask(std::string_view caption, std::string_view text, MessageAnswer onClose) {
        return Present(caption, text, MessageKind::Prompt, onClose);
    }

  private:
    virtual MessageAnswer Present(std::string_view caption, std::string_view text, MessageKind kind,
                                  MessageAnswer onClose) = 0;
};

// Files of one kind a chooser may show: a description ("Data files (*.dat)") and its patterns
// ("*.dat"), blank-separated.
struct FileFilter {
    std::string Description;
    std::string Pattern;
    bool operator==(const FileFilter&) const = default;
};

struct FileChooserRequest {
    std::string Title;
    std::vector<FileFilter> Filters;  // the first is shown first; none: all files
    std::string DefaultExtension;     // added to a name that has none
    std::filesystem::path InitialFolder;
    std::string FileName;       // the name the chooser opens with
    std::string AcceptCaption;  // of the button that confirms; empty: the chooser's own ("Open")
};

// Asks for a file whose folder exists (the file itself need not); the absolute path, or
// nothing when the person cancelled.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> Choose(const FileChooserRequest& request) = 0;
};

// Shows a text file read-only and returns when the person closes it.
class TextViewer {
  public:
    virtual ~TextViewer() = default;
    virtual void View(const std::filesystem::path& file) = 0;
};

enum class PictureFormat { Png, Svg };

// Takes the bytes of a picture piece by piece, in order; false when it could not take a piece.
using PictureSink = std::function<bool(std::string_view piece)>;

// Turns a drawing into the bytes of a picture file: the whole drawing seen from the orientation
// (when it is three-dimensional), fitted to width x height pixels as a control of that size
// shows it. The bytes go to the sink as they are made, so that a picture of a large drawing is
// never held whole; rendering twice gives the same bytes. False when it cannot, or the sink
// refused a piece. The caller writes the file.
class PictureRenderer {
  public:
    virtual ~PictureRenderer() = default;
    virtual bool Render(const Drawing& drawing, const Orientation& orientation,
                        PictureFormat format, int width, int height, const PictureSink& sink) = 0;
};

struct LocalTime {
    int Day = 1;
    int Month = 1;
    int Year = 1970;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool operator==(const LocalTime&) const = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
};

// The machine's own local time.
class SystemClock final : public Clock {
  public:
    LocalTime Now() override;
};

// The text a person copies and pastes between programs.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual std::string Text() = 0;
    virtual void SetText(std::string_view text) = 0;
};

// What a program needs of the platform it runs on.
struct PlatformServices {
    DialogBackend& Dialogs;
    MessageBoxService& Messages;
    FileChooser& Files;
    TextViewer& Viewer;
    Clock& Time;
    ImageLoader& Images;
    PictureRenderer& Pictures;
    Clipboard& Clip;
};

}  // namespace quillon::ui
