#include "app/preview_window.h"

#include <memory>
#include <string>
#include <utility>

#include "app/language.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"
#include "preview/preview.h"

namespace quillon::app {

namespace {

using namespace preview_window;

constexpr std::string_view Caption = "Preview Message";
// A saved picture is this many pixels, whatever the window's size.
constexpr int PictureWidth = 1600;
constexpr int PictureHeight = 1200;

// Followed by the path.
constexpr BilingualText CannotWritePicture{"Cannot write the picture: ",
                                           "Imaginea nu poate fi scrisa: "};

bool EndsWith(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = text[text.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) {
            return false;
        }
    }
    return true;
}

class PreviewWindow {
  public:
    explicit PreviewWindow(ApplicationContext& context)
        : context_(context),
          toolkit_(context.Toolkit),
          preview_(preview::BuildPreview(context.Store, context.PassedOverLines)),
          // Moved, not copied: the one drawing the window, its control and Save Picture share.
          picture_(std::make_shared<const ui::Drawing>(std::move(preview_.Picture))) {}

    void Open() {
        toolkit_.InitDialog(TemplateId, dialog_);
        toolkit_.SetCallback(dialog_, SavePicture, [this](ui::Dialog&, int, ui::CallbackKind) {
            // As the person turned it.
            SavePreviewPicture(context_, *picture_, dialog_.Control(Picture)->Turn);
        });
        toolkit_.SetDrawing(dialog_, Picture, picture_);
        const int gaps = static_cast<int>(preview_.Gaps.size());
        toolkit_.SetText(
            dialog_, GapHeading,
            gaps == 0 ? std::string("Gaps: none") : "Gaps: " + model::IntegerText(gaps), ui::TITLE);
        toolkit_.SetItemSource(dialog_, GapList, gaps, [this](int gap) {
            return preview_.Gaps[static_cast<std::size_t>(gap - 1)].Text;
        });
        toolkit_.SetCallback(dialog_, GapList,
                             [this](ui::Dialog&, int, ui::CallbackKind) { ShowChosenGap(); });
        toolkit_.RunModal(dialog_);
        toolkit_.ReleaseDialog(dialog_);
    }

  private:
    // The gap chosen in the list is ringed in the middle of the drawing; one without a place
    // there leaves the view as it is and takes the ring away.
    void ShowChosenGap() {
        const int gap = toolkit_.GetInteger(dialog_, GapList);
        if (gap >= 1 && gap <= static_cast<int>(preview_.GapPlaces.size())) {
            toolkit_.SetDrawingMark(dialog_, Picture,
                                    preview_.GapPlaces[static_cast<std::size_t>(gap - 1)]);
        }
    }

    ApplicationContext& context_;
    const ui::DialogToolkit& toolkit_;
    // Its picture is moved out into picture_; the gaps stay.
    preview::Preview preview_;
    const std::shared_ptr<const ui::Drawing> picture_;
    ui::Dialog dialog_;
};

}  // namespace

void SavePreviewPicture(ApplicationContext& context, const ui::Drawing& picture,
                        const ui::Orientation& orientation) {
    ui::FileChooserRequest request;
    request.Title = "Save Picture";
    request.AcceptCaption = "Save";
    request.Filters = {{"Pictures", "*.png *.svg"}};
    request.DefaultExtension = "png";
    request.InitialFolder = context.DataDirectory;
    request.FileName = context.PictureChooserName;
    const std::optional<std::string> chosen = context.Platform.Files.Choose(request);
    if (!chosen) {
        return;
    }
    context.PictureChooserName = *chosen;
    std::string path = *chosen;
    const bool svg = EndsWith(path, ".svg");
    if (!svg && !EndsWith(path, ".png")) {
        path += ".png";
    }
    const ui::PictureFormat format = svg ? ui::PictureFormat::Svg : ui::PictureFormat::Png;
    // Written as it is rendered, through a temporary that replaces the file only when whole.
    const bool written =
        geometry_file::ReplaceFileContent(path, [&](const geometry_file::TextSink& sink) {
            return context.Platform.Pictures.Render(picture, orientation, format, PictureWidth,
                                                    PictureHeight, sink);
        });
    if (!written) {
        context.Platform.Messages.Show(
            Caption, std::string(CannotWritePicture.In(context.LanguageCode)) + path,
            ui::MessageKind::Error);
    }
}

void OpenPreviewWindow(ApplicationContext& context) {
    PreviewWindow(context).Open();
}

}  // namespace quillon::app
