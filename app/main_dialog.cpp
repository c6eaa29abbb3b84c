#include "app/main_dialog.h"

#include <functional>
#include <new>
#include <optional>
#include <utility>

#include "app/available_memory.h"
#include "app/file_commands.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/preview_window.h"
#include "app/table_preparation.h"
#include "dialogs/coordinates_dialog.h"
#include "dialogs/elastic_supports_dialog.h"
#include "dialogs/element_groups_dialog.h"
#include "dialogs/end_nodes_dialog.h"
#include "dialogs/incident_topology_dialog.h"
#include "dialogs/materials_dialog.h"
#include "dialogs/restraints_dialog.h"
#include "dialogs/units_dialog.h"
#include "model/number_text.h"
#include "model/record_checks.h"
#include "model/topology_conversion.h"
#include "model/unit_derivation.h"

namespace quillon::app {

namespace {

using namespace main_dialog;

// Number fields are read from their first ten characters; a value beyond 32 bits is held at
// the nearest end, which the size check then refuses.
constexpr std::size_t NumberFieldWidth = 10;

// Every button that opens a dialog on the tables or writes them.
constexpr int TableButtons[] = {Coord, Topo, Elem, Mat, Restraints, ElasticSupports, Create};

// The initial ".dat" names no file: a name may not start with its extension.
bool FileNameValid(const std::string& name) {
    const std::size_t dot = name.find('.');
    return dot == std::string::npos || dot != 0;
}

// The values of the main dialog that a Create writes; the file name and language are not among
// them.
bool SameProblem(const model::GeneralData& a, const model::GeneralData& b) {
    return a.NodeCount == b.NodeCount && a.ElementCount == b.ElementCount &&
           a.DofPerNode == b.DofPerNode && a.TopologyInput == b.TopologyInput &&
           a.MaxIncidentElements == b.MaxIncidentElements &&
           a.InitialTimePoint == b.InitialTimePoint && a.ProblemTitle == b.ProblemTitle;
}

class MainDialog {
  public:
    explicit MainDialog(ApplicationContext& context)
        : context_(context), toolkit_(context.Toolkit), general_(context.Store.General) {}

    int Run();

  private:
    void Register();
    // A button that runs a command which may change the tables behind the update's back.
    void SetCommand(int control, std::function<void(ui::Dialog&)> command) {
        toolkit_.SetCallback(dialog_, control,
                             [this, command](ui::Dialog& dialog, int, ui::CallbackKind) {
                                 loadedFileStep_.Forget();
                                 command(dialog);
                             });
    }
    void Fill();
    void OnMainCallback(int control);
    void Act(int control);
    void CommonUpdate();
    std::optional<BilingualText> PrepareTables();
    void CountSupports();
    void ShowLoadedProblem();
    void LoadFileGivenAtStart(const std::string& name);
    void Quit(int code);
    int NumberIn(int control) const;
    void Enable(int control, bool enabled) {
        toolkit_.SetLogical(dialog_, control, enabled, ui::ENABLED);
        // The preview draws the nodes that Coord gives, so it is offered exactly when Coord is.
        if (control == Coord) {
            toolkit_.SetLogical(dialog_, Preview, enabled, ui::ENABLED);
        }
    }
    void ShowError(const BilingualText& text) {
        context_.Platform.Messages.Show(MainMessageCaption, text.In(context_.LanguageCode),
                                        ui::MessageKind::Error);
    }

    ApplicationContext& context_;
    const ui::DialogToolkit& toolkit_;
    model::GeneralData& general_;
    ui::Dialog dialog_;
    // The node table size and degrees of freedom the support counts were last taken for.
    std::pair<int, int> supportsCountedFor_{0, 0};
    LoadedFileStep loadedFileStep_;
};

int MainDialog::Run() {
    toolkit_.InitDialog(TemplateId, dialog_);
    Register();
    Fill();
    if (context_.FileToLoad) {
        LoadFileGivenAtStart(*context_.FileToLoad);
    }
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
    for (int control : {Done, Cancel}) {
        toolkit_.SetCallback(dialog_, control,
                             [this](ui::Dialog&, int id, ui::CallbackKind) { Quit(id); });
    }
    SetCommand(Select, [this](ui::Dialog& dialog) { SelectGeometryFile(context_, dialog); });
    SetCommand(Create, [this](ui::Dialog& dialog) { CreateGeometryFile(context_, dialog); });
    toolkit_.SetCallback(dialog_, NewLoad, [this](ui::Dialog& dialog, int, ui::CallbackKind) {
        if (toolkit_.GetLogical(dialog, NewLoad)) {
            Enable(Load, true);
        }
    });
    SetCommand(Coord,
               [this](ui::Dialog&) { dialogs::OpenCoordinatesDialog(context_.ForDialogs()); });
    SetCommand(Preview, [this](ui::Dialog&) { OpenPreviewWindow(context_); });
    SetCommand(Restraints,
               [this](ui::Dialog&) { dialogs::OpenRestraintsDialog(context_.ForDialogs()); });
    SetCommand(ElasticSupports,
               [this](ui::Dialog&) { dialogs::OpenElasticSupportsDialog(context_.ForDialogs()); });
    SetCommand(Mat, [this](ui::Dialog&) { dialogs::OpenMaterialsDialog(context_.ForDialogs()); });
    // The list as it shows now, which a load may have left other than the stored value.
    SetCommand(Topo, [this](ui::Dialog& dialog) {
        if (toolkit_.GetInteger(dialog, TopologyInput, ui::SELECTION) == 1) {
            dialogs::OpenIncidentTopologyDialog(context_.ForDialogs());
        } else {
            dialogs::OpenEndNodesDialog(context_.ForDialogs());
        }
    });
    SetCommand(Units, [this](ui::Dialog& dialog) {
        dialogs::OpenUnitsDialog(context_.ForDialogs());
        toolkit_.SetText(dialog, BasicUnits, model::BasicUnitsSummary(context_.Store.Units),
                         ui::TITLE);
    });
    SetCommand(Elem,
               [this](ui::Dialog&) { dialogs::OpenElementGroupsDialog(context_.ForDialogs()); });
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
    const model::GeneralData before = general_;
    Act(control);
    // A load brings a problem that is saved in its file.
    if (control != Load && !SameProblem(before, general_)) {
        context_.Store.ProblemChanged = true;
    }
    CommonUpdate();
}

// DONE, Cancel, Escape and the close box: a changed problem is not dropped without asking.
void MainDialog::Quit(int code) {
    if (context_.Store.ProblemChanged &&
        context_.Platform.Messages.Ask(MainMessageCaption,
                                       QuitWithoutSaving.In(context_.LanguageCode),
                                       ui::MessageAnswer::No) != ui::MessageAnswer::Yes) {
        return;
    }
    toolkit_.ExitDialog(dialog_, code);
}

int MainDialog::NumberIn(int control) const {
    return model::HeldToInt(
        model::TextToInteger(toolkit_.GetText(dialog_, control, ui::DEFAULT, NumberFieldWidth)));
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
        case Load:
            loadedFileStep_.Forget();
            if (LoadGeometryFile(context_, dialog_)) {
                ShowLoadedProblem();
            }
            break;
        default:
            break;
    }
}

// The loaded general data in the fields and lists, and the buttons its data allow.
void MainDialog::ShowLoadedProblem() {
    const model::GeneralData& g = general_;
    toolkit_.SetText(dialog_, ProblemTitle, g.ProblemTitle);
    toolkit_.SetText(dialog_, BasicUnits, model::BasicUnitsSummary(context_.Store.Units),
                     ui::TITLE);
    toolkit_.SetText(dialog_, NodeCount, model::IntegerText(g.NodeCount));
    toolkit_.SetInteger(dialog_, DofPerNode, g.DofPerNode - 1, ui::SELECTION);
    toolkit_.SetInteger(dialog_, TopologyInput, g.TopologyInput == 0 ? 1 : 2, ui::SELECTION);
    toolkit_.SetText(dialog_, ElementCount, model::IntegerText(g.ElementCount));
    toolkit_.SetText(dialog_, MaxIncidentElements, model::IntegerText(g.MaxIncidentElements));
    toolkit_.SetText(dialog_, InitialTimePoint, model::IntegerText(g.InitialTimePoint));
    if (g.NodeCount > 0 && g.ElementCount > 0 && g.DofPerNode > 0) {
        for (int button : {Restraints, ElasticSupports, Coord, Elem, Mat, Create}) {
            Enable(button, true);
        }
    }
    Enable(Topo, g.TopologyInput != 0 || g.MaxIncidentElements > 0);
    Enable(Load, false);
    // The counts now stand for the loaded nodes.
    supportsCountedFor_ = {context_.Store.NodeTable.size(), g.DofPerNode};
}

// As a LOAD of that file; one that cannot be loaded leaves the dialog as it opens.
void MainDialog::LoadFileGivenAtStart(const std::string& name) {
    if (LoadNamedFile(context_, dialog_, name)) {
        ShowLoadedProblem();
        CommonUpdate();
    }
}

// The support counts are those of the nodes in use, which a new node count or number of degrees
// of freedom changes.
void MainDialog::CountSupports() {
    model::ProblemStore& store = context_.Store;
    const std::pair<int, int> counted{store.NodeTable.size(), general_.DofPerNode};
    if (counted != supportsCountedFor_) {
        general_.RestrainedNodeCount = model::RestrainedNodes(store);
        general_.ElasticSupportCount = model::ElasticSupportNodes(store);
        supportsCountedFor_ = counted;
    }
}

// Steps 3 to 5 of the update; the reason the tables could not be prepared, if they could not.
std::optional<BilingualText> MainDialog::PrepareTables() {
    model::ProblemStore& store = context_.Store;
    if (!CountsInRange(general_, model::MaximumDerived(store))) {
        return ProblemTooLarge;
    }
    // Linux answers an allocation beyond the memory there is by ending the process rather than
    // with std::bad_alloc, so tables that cannot fit are refused before anything is allocated.
    // Asking the system costs more than a keystroke may, so it is asked only when there is
    // something to allocate.
    const MemoryCheck fits = [](std::uint64_t bytes) {
        return FitsInMemory(bytes, AvailableMemory());
    };
    const std::uint64_t bytes = PreparationBytes(store);
    if (bytes != 0 && !fits(bytes)) {
        return NotEnoughMemory;
    }
    try {
        if (general_.NodeCount < 1 || general_.DofPerNode < 1) {
            Enable(Coord, false);
            Enable(Topo, false);
        } else {
            PrepareNodeTables(store);
            CountSupports();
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
            if (!loadedFileStep_.Run(store, fits)) {
                return NotEnoughMemory;
            }
            if (general_.TopologyInput != 0) {
                toolkit_.SetText(dialog_, MaxIncidentElements,
                                 model::IntegerText(general_.MaxIncidentElements));
            }
            Enable(Restraints, true);
            Enable(ElasticSupports, true);
            Enable(Coord, true);
        }
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory;
    }
    return std::nullopt;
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
    // A problem the machine cannot hold gets no tables and no button that would use them.
    const std::optional<BilingualText> refusal = PrepareTables();
    context_.TablesPrepared = !refusal;
    if (refusal) {
        ShowError(*refusal);
        for (int button : TableButtons) {
            Enable(button, false);
        }
    }
    Enable(View, FileNameValid(g.GeometryFileName));
    Enable(Create, CreateMayBeEnabled(g, context_.TablesPrepared));
}

}  // namespace

bool CreateMayBeEnabled(const model::GeneralData& general, bool tablesPrepared) {
    return tablesPrepared && general.NodeCount > 0 && general.DofPerNode > 0 &&
           general.ElementCount > 0 && FileNameValid(general.GeometryFileName) &&
           (general.TopologyInput != 0 || general.MaxIncidentElements > 0);
}

int RunMainDialog(ApplicationContext& context) {
    return MainDialog(context).Run();
}

}  // namespace quillon::app
