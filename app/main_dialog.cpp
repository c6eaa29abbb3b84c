#include "app/main_dialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "app/file_commands.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/table_preparation.h"
#include "dialogs/coordinates_dialog.h"
#include "dialogs/elastic_supports_dialog.h"
#include "dialogs/restraints_dialog.h"
#include "model/number_text.h"

namespace quillon::app {

namespace {

using namespace main_dialog;

// Number fields are read from their first ten characters; a value beyond 32 bits is held at
// the nearest end, which the size check then refuses.
constexpr std::size_t NumberFieldWidth = 10;

// Every button that opens a dialog on the tables or writes them.
constexpr int TableButtons[] = {Coord, Topo, Elem, Mat, Restraints, ElasticSupports, Create};

class MainDialog {
  public:
    explicit MainDialog(ApplicationContext& context)
        : context_(context), toolkit_(context.Toolkit), general_(context.Store.General) {}

    int Run();

  private:
    void Register();
    void Fill();
    void OnMainCallback(int control);
    void Act(int control);
    void CommonUpdate();
    bool PrepareTables();
    bool FileNameValid() const;
    int NumberIn(int control) const;
    void Enable(int control, bool enabled) {
        toolkit_.SetLogical(dialog_, control, enabled, ui::ENABLED);
    }
    void ShowError(const BilingualText& text) {
        context_.Platform.Messages.Show(MainMessageCaption, text.In(context_.LanguageCode),
                                        ui::MessageKind::Error);
    }

    ApplicationContext& context_;
    const ui::DialogToolkit& toolkit_;
    model::GeneralData& general_;
    ui::Dialog dialog_;
};

int MainDialog::Run() {
    toolkit_.InitDialog(TemplateId, dialog_);
    Register();
    Fill();
    int result = toolkit_.RunModal(dialog_);
    toolkit_.ReleaseDialog(dialog_);
    return result;
}

void MainDialog::Register() {
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    for (int control : {NodeCount, ElementCount, DofPerNode, TopologyInput, MaxIncidentElements,
                        InitialTimePoint, ProblemTitle, FileName, Language, View, Load}) {
        toolkit_.SetCallback(dialog_, control,
                             [this](ui::Dialog&, int id, ui::CallbackKind) { OnMainCallback(id); });
    }
    toolkit_.SetCallback(dialog_, Select, [this](ui::Dialog& dialog, int, ui::CallbackKind) {
        SelectGeometryFile(context_, dialog);
    });
    toolkit_.SetCallback(dialog_, Create, [this](ui::Dialog& dialog, int, ui::CallbackKind) {
        CreateGeometryFile(context_, dialog);
    });
    toolkit_.SetCallback(dialog_, NewLoad, [this](ui::Dialog& dialog, int, ui::CallbackKind) {
        if (toolkit_.GetLogical(dialog, NewLoad)) {
            Enable(Load, true);
        }
    });
    toolkit_.SetCallback(dialog_, Coord, [this](ui::Dialog&, int, ui::CallbackKind) {
        dialogs::OpenCoordinatesDialog(context_.ForDialogs());
    });
    toolkit_.SetCallback(dialog_, Restraints, [this](ui::Dialog&, int, ui::CallbackKind) {
        dialogs::OpenRestraintsDialog(context_.ForDialogs());
    });
    toolkit_.SetCallback(dialog_, ElasticSupports, [this](ui::Dialog&, int, ui::CallbackKind) {
        dialogs::OpenElasticSupportsDialog(context_.ForDialogs());
    });
    // The input dialogs open from these buttons as they are built; until then a click must
    // neither end the main dialog nor do anything else.
    for (int control : {Topo, Elem, Mat, Units}) {
        toolkit_.SetCallback(dialog_, control, [](ui::Dialog&, int, ui::CallbackKind) {});
    }
}

void MainDialog::Fill() {
    for (int button : {Restraints, ElasticSupports, Coord, Topo, Elem, Mat, View, Create}) {
        Enable(button, false);
    }
    auto fillList = [this](int control, std::initializer_list<std::string_view> items) {
        toolkit_.SetInteger(dialog_, control, static_cast<int>(items.size()), ui::ITEM_COUNT);
        int item = 1;
        for (std::string_view text : items) {
            toolkit_.SetText(dialog_, control, text, item++);
        }
    };
    fillList(DofPerNode, {"2", "3"});
    fillList(TopologyInput, {"Incident Elements", "End Nodes"});
    toolkit_.SetInteger(dialog_, TopologyInput, 1, ui::SELECTION);
    toolkit_.SetText(dialog_, LoadedFile, "None");
    toolkit_.SetText(dialog_, FileName, general_.GeometryFileName);
    toolkit_.SetText(dialog_, ProblemTitle, general_.ProblemTitle);
    fillList(Language, {EnglishLanguage, RomanianLanguage});
    const char first = context_.LanguageCode.empty() ? ' ' : context_.LanguageCode.front();
    toolkit_.SetInteger(dialog_, Language, first == 'E' || first == 'e' ? 1 : 2, ui::SELECTION);
    toolkit_.SetLogical(dialog_, NewLoad, false);
    context_.Store.FileCreated = false;
}

void MainDialog::OnMainCallback(int control) {
    Act(control);
    CommonUpdate();
}

int MainDialog::NumberIn(int control) const {
    std::string text = toolkit_.GetText(dialog_, control);
    std::int64_t value = model::TextToInteger(
        std::string_view(text).substr(0, std::min(text.size(), NumberFieldWidth)));
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void MainDialog::Act(int control) {
    switch (control) {
        case NodeCount:
            general_.NodeCount = NumberIn(control);
            break;
        case ElementCount:
            general_.ElementCount = NumberIn(control);
            break;
        case MaxIncidentElements:
            general_.MaxIncidentElements = NumberIn(control);
            break;
        case InitialTimePoint:
            context_.Platform.Messages.Show(InitialTimeCaption,
                                            InitialTimeShouldBeZero.In(context_.LanguageCode),
                                            ui::MessageKind::Information);
            general_.InitialTimePoint = NumberIn(control);
            break;
        case ProblemTitle:
            general_.ProblemTitle =
                model::CutToWidth(toolkit_.GetText(dialog_, control), model::ProblemTitleWidth);
            break;
        case FileName:
            general_.GeometryFileName = toolkit_.GetText(dialog_, control);
            break;
        case DofPerNode:
            general_.DofPerNode = toolkit_.GetInteger(dialog_, control, ui::SELECTION) + 1;
            break;
        case TopologyInput:
            general_.TopologyInput = toolkit_.GetInteger(dialog_, control, ui::SELECTION) - 1;
            break;
        case Language:
            context_.LanguageCode = std::string(
                toolkit_.GetInteger(dialog_, control, ui::SELECTION) == 1 ? EnglishLanguage
                                                                          : RomanianLanguage);
            break;
        case View:
            ViewGeometryFile(context_);
            break;
        default:
            break;
    }
}

bool MainDialog::FileNameValid() const {
    const std::string& name = general_.GeometryFileName;
    std::size_t dot = name.find('.');
    return dot == std::string::npos || dot != 0;
}

// Steps 3 to 5 of the update; false when the tables could not be prepared.
bool MainDialog::PrepareTables() {
    model::ProblemStore& store = context_.Store;
    try {
        if (general_.NodeCount < 1 || general_.DofPerNode < 1) {
            Enable(Coord, false);
            Enable(Topo, false);
        } else {
            PrepareNodeTables(store);
            Enable(Topo, general_.TopologyInput != 0 || general_.MaxIncidentElements > 0);
            Enable(Restraints, true);
            Enable(ElasticSupports, true);
            Enable(Coord, true);
        }
        if (general_.ElementCount > 0) {
            PrepareElementTables(store);
        }
        Enable(Elem, general_.ElementCount > 0);
        Enable(Mat, general_.ElementCount > 0);
        if (store.FileLoaded) {
            LoadedFileTopologyStep(store);
            if (general_.TopologyInput != 0) {
                toolkit_.SetText(dialog_, MaxIncidentElements,
                                 model::IntegerText(general_.MaxIncidentElements));
            }
            Enable(Restraints, true);
            Enable(ElasticSupports, true);
            Enable(Coord, true);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void MainDialog::CommonUpdate() {
    const model::GeneralData& g = general_;
    if (g.NodeCount > 0 && g.ElementCount > 0 && g.MaxIncidentElements > 0 &&
        g.ElementCount < g.NodeCount - 1) {
        ShowError(ElementCountTooSmall);
    }
    if (g.TopologyInput == 0 && g.MaxIncidentElements > 0 && g.MaxIncidentElements % 2 != 0) {
        ShowError(MaxIncidentElementsOdd);
    }
    // A problem beyond what a machine can hold gets no tables and no button that would use them.
    const bool prepared = CountsInRange(g) && PrepareTables();
    if (!prepared) {
        ShowError(ProblemTooLarge);
        for (int button : TableButtons) {
            Enable(button, false);
        }
    }
    const bool nameValid = FileNameValid();
    Enable(View, nameValid);
    Enable(Create, prepared && g.NodeCount > 0 && g.DofPerNode > 0 && g.ElementCount > 0 &&
                       nameValid && (g.TopologyInput != 0 || g.MaxIncidentElements > 0));
}

}  // namespace

int RunMainDialog(ApplicationContext& context) {
    return MainDialog(context).Run();
}

}  // namespace quillon::app
