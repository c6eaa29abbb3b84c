#include "dialogs/coordinates_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "dialogs/common_texts.h"
#include "dialogs/list_items.h"
#include "dialogs/node_dialog.h"
#include "dialogs/saved_changes.h"
#include "dialogs/typed_real.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

constexpr int TemplateId = 105;
constexpr int NodeList = 1064;
constexpr int Zeros = 1076;
constexpr int Add = 1077;
constexpr int Save = 1084;
constexpr int ProcessedList = 1065;
constexpr int LengthUnit = 1092;
constexpr int CoordinateFields[] = {1059, 1060, 1061};

constexpr std::string_view Caption = "Coordinates Message";
constexpr std::size_t ProcessedItemWidth = 14;

class CoordinatesDialog : NodeDialog {
  public:
    explicit CoordinatesDialog(const DialogContext& context) : NodeDialog(context) {}

    void Open();

  private:
    // X and Y always; Z only with three degrees of freedom.
    int UsedCoordinates() const { return dofCount_ == 3 ? 3 : 2; }
    // A processed item from the committed table: saved ones carry the mark.
    std::string ProcessedItem(int node) const;
    // The coordinates the dialog holds for the node: its working ones once ADDed in this
    // opening, its committed ones until then.
    const std::array<float, 3>& HeldCoordinates(int node) const;
    void OnSelectNode();
    void OnZeros();
    void OnAdd();
    void OnSave();

    ui::Dialog dialog_;
    SavedChanges saved_;
    // The nodes ADDed since the dialog opened or last saved. Only their working coordinates
    // count, so that opening copies nothing, however many nodes there are, and what an earlier
    // opening left unsaved is dropped.
    std::unordered_set<int> added_;
    // The nodes up to this one were saved while the dialog was open.
    int savedThrough_ = 0;
};

const std::array<float, 3>& CoordinatesDialog::HeldCoordinates(int node) const {
    return (added_.contains(node) ? store_.NodeWorkTable : store_.NodeTable)[node].Coordinate;
}

std::string CoordinatesDialog::ProcessedItem(int node) const {
    if (!model::CoordinatesComplete(store_.NodeTable[node], dofCount_)) {
        return "-";
    }
    return model::IntegerText(node) + (node <= savedThrough_ ? "  (s)" : "");
}

void CoordinatesDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    toolkit_.SetCallback(dialog_, NodeList,
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnSelectNode(); });
    toolkit_.SetCallback(dialog_, Zeros, [this](ui::Dialog&, int, ui::CallbackKind) { OnZeros(); });
    toolkit_.SetCallback(dialog_, Add, [this](ui::Dialog&, int, ui::CallbackKind) { OnAdd(); });
    toolkit_.SetCallback(dialog_, Save, [this](ui::Dialog&, int, ui::CallbackKind) { OnSave(); });
    if (dofCount_ != 3) {
        toolkit_.SetLogical(dialog_, CoordinateFields[2], false, ui::ENABLED);
    }
    ListNumbers(toolkit_, dialog_, NodeList, nodes_);
    toolkit_.SetItemSource(dialog_, ProcessedList, nodes_,
                           [this](int node) { return ProcessedItem(node); });
    toolkit_.SetText(dialog_, LengthUnit, store_.Units.Length, ui::TITLE);
    saved_.RunModal(context_, dialog_, Caption);
    toolkit_.ReleaseDialog(dialog_);
}

void CoordinatesDialog::OnSelectNode() {
    const int node = toolkit_.GetInteger(dialog_, NodeList, 1);
    if (node < 1 || node > nodes_) {
        return;
    }
    for (int c = 0; c < UsedCoordinates(); ++c) {
        toolkit_.SetText(dialog_, CoordinateFields[c],
                         model::RealDisplayText(HeldCoordinates(node)[c]));
    }
}

void CoordinatesDialog::OnZeros() {
    for (int c = 0; c < UsedCoordinates(); ++c) {
        toolkit_.SetText(dialog_, CoordinateFields[c], "0.");
    }
}

void CoordinatesDialog::OnAdd() {
    const int node = toolkit_.GetInteger(dialog_, NodeList, 1);
    if (node < 1 || node > nodes_) {
        context_.Show(Caption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    const std::optional<std::array<float, 3>> coordinates =
        TypedReals(context_, Caption, dialog_,
                   std::span(CoordinateFields).first(static_cast<std::size_t>(UsedCoordinates())));
    if (!coordinates) {
        return;
    }
    std::copy_n(coordinates->begin(), UsedCoordinates(),
                store_.NodeWorkTable[node].Coordinate.begin());
    added_.insert(node);
    toolkit_.SetText(dialog_, ProcessedList,
                     (model::IntegerText(node) + " +").substr(0, ProcessedItemWidth), node);
    saved_.MarkChanged();
    store_.CoordinatesMark = std::max(store_.CoordinatesMark, node);
}

void CoordinatesDialog::OnSave() {
    // Only the nodes ADDed can differ from their committed coordinates.
    for (const int node : added_) {
        if (CopyOver(store_.NodeWorkTable[node].Coordinate, store_.NodeTable[node].Coordinate,
                     UsedCoordinates())) {
            store_.ProblemChanged = true;
        }
    }
    added_.clear();
    // Every item up to the last saved one reads the committed table again, marked saved.
    savedThrough_ = std::max(savedThrough_, std::min(store_.CoordinatesMark, nodes_));
    toolkit_.RereadItems(dialog_, ProcessedList);
    saved_.MarkSaved();
}

}  // namespace

void OpenCoordinatesDialog(const DialogContext& context) {
    CoordinatesDialog(context).Open();
}

}  // namespace quillon::dialogs
