#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform_services.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::app {

// A platform without a screen for the file commands: the chooser answers from a queue and keeps
// what it was asked, every message box is kept and answered OK, the clock stands still, and a
// picture is only the name of its format; the clipboard is a text.
class HeadlessPlatform final : public ui::DialogBackend,
                               public ui::MessageBoxService,
                               public ui::FileChooser,
                               public ui::TextViewer,
                               public ui::Clock,
                               public ui::ImageLoader,
                               public ui::PictureRenderer {
  public:
    struct Message {
        std::string Caption;
        std::string Text;
        ui::MessageKind Kind;
    };

    std::vector<ui::FileChooserRequest> Requests;
    std::deque<std::optional<std::string>> Answers;
    std::vector<Message> Messages;
    ui::scripted::ScriptedClipboard Clipboard;
    ui::PlatformServices Services{*this, *this, *this, *this, *this, *this, *this, Clipboard};

    std::optional<std::string> Choose(const ui::FileChooserRequest& request) override {
        Requests.push_back(request);
        std::optional<std::string> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    int RunModal(ui::Dialog&) override { return -1; }
    void RunInBackground(std::function<Handover()> work) override { work()(); }
    void View(const std::filesystem::path&) override {}
    ui::LocalTime Now() override { return {7, 12, 2026, 12, 30, 5}; }
    ui::ImageHandle Load(const std::filesystem::path&, ui::ImageKind) override { return {}; }
    // A picture is its format's name.
    bool Render(const ui::Drawing&, const ui::Orientation&, ui::PictureFormat format, int, int,
                const ui::PictureSink& sink) override {
        return sink(format == ui::PictureFormat::Svg ? "svg" : "png");
    }

  private:
    ui::MessageAnswer Present(std::string_view caption, std::string_view text, ui::MessageKind kind,
                              ui::MessageAnswer) override {
        Messages.push_back({std::string(caption), std::string(text), kind});
        return ui::MessageAnswer::Ok;
    }
};

}  // namespace quillon::app
