#include "app/preview_window.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "app/language.h"
#include "app/structure_drawing.h"
#include "exchange/drawing_export.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"
#include "preview/gap_places.h"
#include "preview/preview.h"
#include "stability/mechanism_drawing.h"
#include "stability/verdict.h"
#include "stability/verdict_text.h"

namespace quillon::app {

namespace {

using namespace preview_window;

constexpr std::string_view Caption = "Preview Message";
// Frameworks of more joints are judged on a thread of their own: a factorization of tens of
// thousands of joints takes long enough to be felt.
constexpr std::size_t JudgedAtOnceUpTo = 10000;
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
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    void Open() {
        toolkit_.InitDialog(TemplateId, dialog_);
        toolkit_.SetCallback(dialog_, SavePicture, [this](ui::Dialog&, int, ui::CallbackKind) {
            // As the person turned it.
            SavePreviewPicture(context_, *picture_, dialog_.Control(Picture)->Turn);
        });
        toolkit_.SetDrawing(dialog_, Picture, picture_);
        ListGaps();
        toolkit_.SetCallback(dialog_, GapList,
                             [this](ui::Dialog&, int, ui::CallbackKind) { ShowChosenGap(); });
        CheckStability();
        toolkit_.RunModal(dialog_);
        toolkit_.ReleaseDialog(dialog_);
    }

  private:
    // The preview's gaps, then the verdict's once it is in.
    void ListGaps() {
        const int gaps = static_cast<int>(preview_.Gaps.size() + verdictGaps_.size());
        toolkit_.SetText(
            dialog_, GapHeading,
            gaps == 0 ? std::string("Gaps: none") : "Gaps: " + model::IntegerText(gaps), ui::TITLE);
        toolkit_.SetItemSource(dialog_, GapList, gaps, [this](int gap) {
            const auto at = static_cast<std::size_t>(gap - 1);
            return at < preview_.Gaps.size() ? preview_.Gaps[at].Text
                                             : verdictGaps_[at - preview_.Gaps.size()].Text;
        });
    }

    // A small framework is judged at once; a large one on a thread of its own, the window usable
    // meanwhile. The thread is given the framework, never the store, so a window closed before
    // the verdict is in leaves it to finish on its own and take nothing anywhere.
    void CheckStability() {
        stability::Framework framework = stability::CommittedFramework(context_.Store);
        if (framework.Joints.size() <= JudgedAtOnceUpTo) {
            TakeJudgement(stability::JudgeKeepingModes(std::move(framework)));
            return;
        }
        toolkit_.SetText(dialog_, StabilityLine, "Checking stability...", ui::TITLE);
        auto given = std::make_shared<stability::Framework>(std::move(framework));
        toolkit_.RunInBackground(
            [given, self = std::weak_ptr(self_)]() -> ui::DialogBackend::Handover {
                std::shared_ptr<stability::Judgement> judgement;
                try {
                    judgement = std::make_shared<stability::Judgement>(
                        stability::JudgeKeepingModes(std::move(*given)));
                } catch (const std::bad_alloc&) {
                    // Left null: told as such.
                }
                return [self, judgement] {
                    const std::shared_ptr<PreviewWindow*> window = self.lock();
                    if (window == nullptr) {
                        return;  // closed before the verdict came
                    }
                    if (judgement == nullptr) {
                        (*window)->toolkit_.SetText((*window)->dialog_, StabilityLine,
                                                    "Stability not checked: not enough memory",
                                                    ui::TITLE);
                        return;
                    }
                    (*window)->TakeJudgement(std::move(*judgement));
                };
            });
    }

    void TakeJudgement(stability::Judgement judgement) {
        judgement_ = std::move(judgement);
        verdictGaps_ = stability::VerdictGaps(judgement_->Result);
        ListGaps();
        toolkit_.SetText(dialog_, StabilityLine,
                         stability::StableLine(judgement_->Result, preview_.Gaps), ui::TITLE);
    }

    // The gap chosen in the list is ringed in the middle of the drawing; one without a place
    // there leaves the view as it is and takes the ring away. The nodes that can move in a
    // mechanism are shown by the first of them.
    void ShowChosenGap() {
        const int gap = toolkit_.GetInteger(dialog_, GapList);
        if (gap < 1) {
            return;
        }
        const auto at = static_cast<std::size_t>(gap - 1);
        const stability::VerdictGap* own = at < preview_.GapPlaces.size()
                                               ? nullptr
                                               : &verdictGaps_[at - preview_.GapPlaces.size()];
        if (own != nullptr && own->Kind == stability::VerdictGapKind::Mechanisms) {
            toolkit_.SetDrawingMark(dialog_, Picture, std::nullopt);
            ShowNextMechanism();
            return;
        }
        // A mechanism drawn goes when another gap is chosen, and with it the line that named it.
        toolkit_.SetDrawingOverlay(dialog_, Picture, nullptr);
        if (judgement_) {
            toolkit_.SetText(dialog_, StabilityLine,
                             stability::StableLine(judgement_->Result, preview_.Gaps), ui::TITLE);
        }
        if (own == nullptr) {
            toolkit_.SetDrawingMark(dialog_, Picture, preview_.GapPlaces[at]);
        } else {
            const std::vector<int>& moving = judgement_->Result.MovingNodes;
            toolkit_.SetDrawingMark(
                dialog_, Picture,
                own->Kind == stability::VerdictGapKind::MovingNodes
                    ? std::optional(preview::NodePlace(context_.Store, moving.front()))
                    : std::nullopt);
        }
    }

    // Each choice of the mechanism line draws the next mechanism over the structure, after the
    // last the first again, and says which it is.
    void ShowNextMechanism() {
        const stability::MechanismModes& modes = *judgement_->Modes;
        const std::int64_t shown = shownMechanism_ % modes.Count();
        ++shownMechanism_;
        ui::Drawing motion = stability::MechanismDrawing(modes.Of(), modes.Mode(shown));
        motion.ThreeDimensional = picture_->ThreeDimensional;
        toolkit_.SetDrawingOverlay(dialog_, Picture,
                                   std::make_shared<const ui::Drawing>(std::move(motion)));
        toolkit_.SetText(dialog_, StabilityLine,
                         "Mechanism " + std::to_string(shown + 1) + " of " +
                             std::to_string(modes.Count()) + " drawn",
                         ui::TITLE);
    }

    ApplicationContext& context_;
    const ui::DialogToolkit& toolkit_;
    // Its picture is moved out into picture_; the gaps stay.
    preview::Preview preview_;
    const std::shared_ptr<const ui::Drawing> picture_;
    // None until the check is done.
    std::optional<stability::Judgement> judgement_;
    // Listed after the preview's gaps.
    std::vector<stability::VerdictGap> verdictGaps_;
    // How work on another thread finds the window: gone with it.
    const std::shared_ptr<PreviewWindow*> self_ = std::make_shared<PreviewWindow*>(this);
    // How many times the mechanism line was chosen.
    std::int64_t shownMechanism_ = 0;
    ui::Dialog dialog_;
};

}  // namespace

void SavePreviewPicture(ApplicationContext& context, const ui::Drawing& picture,
                        const ui::Orientation& orientation) {
    ui::FileChooserRequest request;
    request.Title = "Save Picture";
    request.AcceptCaption = "Save";
    request.Filters = {{"Pictures", "*.png *.svg"}, {"Drawings", "*.dxf"}};
    request.DefaultExtension = "png";
    request.InitialFolder = context.DataDirectory;
    request.FileName = context.PictureChooserName;
    const std::optional<std::string> chosen = context.Platform.Files.Choose(request);
    if (!chosen) {
        return;
    }
    context.PictureChooserName = *chosen;
    std::string path = *chosen;
    bool written = false;
    if (EndsWith(path, ".dxf")) {
        // The structure itself rather than its picture, for a CAD program to take up; written as
        // it is made, through a temporary as the pictures are.
        const exchange::StructureDrawing structure = StructureDrawingOf(context.Store);
        written = geometry_file::ReplaceFileContent(path, [&](const geometry_file::TextSink& sink) {
            return exchange::WriteDrawingText(structure, sink);
        });
    } else {
        const bool svg = EndsWith(path, ".svg");
        if (!svg && !EndsWith(path, ".png")) {
            path += ".png";
        }
        const ui::PictureFormat format = svg ? ui::PictureFormat::Svg : ui::PictureFormat::Png;
        // Written as it is rendered, through a temporary that replaces the file only when whole.
        written = geometry_file::ReplaceFileContent(path, [&](const geometry_file::TextSink& sink) {
            return context.Platform.Pictures.Render(picture, orientation, format, PictureWidth,
                                                    PictureHeight, sink);
        });
    }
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
