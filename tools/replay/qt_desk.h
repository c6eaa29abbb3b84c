#pragma once

#include <QObject>
#include <QPointer>

#include "tools/replay/desk.h"
#include "tools/replay/executor.h"
#include "ui/qt/qt_platform.h"

class QMenu;
class QWidget;

namespace quillon::replay {

// The desk of real Qt widgets: keys and mouse clicks go to the real controls, values are read
// back from what they show, and message boxes, the file chooser and the viewer are the
// program's real ones, answered here. A chain of zero-time timers keeps the script going inside
// whichever modal loop is running.
class QtDesk final : public QObject, public Desk {
  public:
    explicit QtDesk(Executor& executor) : executor_(executor) {}

    int Start(ui::Clock& clock, const app::StartOptions& options) override;
    int TopDialog() override;
    std::optional<ControlView> Read(int controlId) override;
    std::string ItemText(int controlId, int item) override;
    void Type(int controlId, const std::string& text) override;
    void Erase(int controlId, int presses) override;
    void Paste(int controlId, const std::string& text) override;
    void Select(int controlId, int item) override;
    void Click(int controlId) override;
    void Close() override;
    void Menu(int controlId, const std::string& item) override;
    void SetClipboard(const std::string& text) override;
    std::string ClipboardText() override;
    void Wheel(int controlId, int notches) override;

  private:
    void Tick();
    void PickMenuItem(QMenu& menu);
    QWidget* TopWindow() const;
    QWidget* Widget(int controlId) const;

    Executor& executor_;
    bool running_ = false;
    // The backend of the run, while it runs.
    ui::qt::QtDialogBackend* dialogs_ = nullptr;
    // The item to pick once the context menu the desk opened shows.
    std::optional<std::string> menuItem_;
};

}  // namespace quillon::replay
