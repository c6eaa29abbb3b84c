#include "dialogs/coordinates_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialogs/common_texts.h"
#include "dialogs/generate_nodes_dialog.h"
#include "dialogs/list_items.h"
#include "dialogs/node_dialog.h"
#include "dialogs/saved_changes.h"
#include "dialogs/table_exchange.h"
#include "dialogs/typed_real.h"
#include "exchange/row_writer.h"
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
    // A processed item: an added node carries its mark; the others read the committed table,
    // saved ones with their mark.
    std::string ProcessedItem(int node) const;
    // The record whose coordinates the dialog holds for the node: the working one once ADDed in
    // this opening, the committed one until then.
    const model::NodeRecord& HeldRecord(int node) const;
    bool Added(int node) const;
    void OnSelectNode();
    void OnZeros();
    void OnAdd();
    // What ADD does once the node and its coordinates have passed its checks, but for telling the
    // processed list: a paste of many rows tells it once.
    void AddNode(int node, std::span<const float> coordinates);
    // The bookkeeping of ADD for a node whose working coordinates were just set.
    void MarkAdded(int node);
    void OnPasteTable();
    void OnCopyTable();
    void OnSave();

    ui::Dialog dialog_;
    SavedChanges saved_;
    // The nodes ADDed or pasted since the dialog opened or last saved, flagged (from the first
    // ADD on) and listed. Only their working coordinates count, so that opening copies nothing,
    // however many nodes there are, what an earlier opening left unsaved is dropped, and SAVE
    // costs as many nodes as were added.
    std::vector<bool> added_;
    std::vector<int> addedNodes_;
    // The nodes up to this one were saved while the dialog was open.
    int savedThrough_ = 0;
};

const model::NodeRecord& CoordinatesDialog::HeldRecord(int node) const {
    return (Added(node) ? store_.NodeWorkTable : store_.NodeTable)[node];
}

bool CoordinatesDialog::Added(int node) const {
    return static_cast<std::size_t>(node) < added_.size() && added_[static_cast<std::size_t>(node)];
}

std::string CoordinatesDialog::ProcessedItem(int node) const {
    if (Added(node)) {
        return (model::IntegerText(node) + " +").substr(0, ProcessedItemWidth);
    }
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
    AddTableMenu(
        context_, dialog_, NodeList, [this] { OnPasteTable(); }, [this] { OnCopyTable(); });
    toolkit_.AddMenuItem(
        dialog_, NodeList, "Generate Nodes...", [this](ui::Dialog&, int, ui::CallbackKind) {
            OpenGenerateNodesDialog(
                context_, Caption, nodes_, dofCount_,
                [this](int node) -> const model::NodeRecord& { return HeldRecord(node); },
                [this](int node, std::span<const float> coordinates) {
                    AddNode(node, coordinates);
                });
            toolkit_.RereadItems(dialog_, ProcessedList);
        });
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
                         model::RealDisplayText(HeldRecord(node).Coordinate[c]));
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
    AddNode(node, std::span(*coordinates).first(static_cast<std::size_t>(UsedCoordinates())));
    toolkit_.SetText(dialog_, ProcessedList, ProcessedItem(node), node);
}

void CoordinatesDialog::AddNode(int node, std::span<const float> coordinates) {
    std::copy(coordinates.begin(), coordinates.end(),
              store_.NodeWorkTable[node].Coordinate.begin());
    MarkAdded(node);
}

void CoordinatesDialog::MarkAdded(int node) {
    if (added_.empty()) {
        added_.assign(static_cast<std::size_t>(nodes_) + 1, false);
    }
    if (!added_[static_cast<std::size_t>(node)]) {
        added_[static_cast<std::size_t>(node)] = true;
        addedNodes_.push_back(node);
    }
    saved_.MarkChanged();
    store_.CoordinatesMark = std::max(store_.CoordinatesMark, node);
}

// A row is a node and its coordinates, through the checks of ADD: the node must be one of the
// list's.
void CoordinatesDialog::OnPasteTable() {
    constexpr exchange::ValueKind Kinds[] = {exchange::ValueKind::Integer,
                                             exchange::ValueKind::Real, exchange::ValueKind::Real,
                                             exchange::ValueKind::Real};
    const auto columns = static_cast<std::size_t>(1 + UsedCoordinates());
    const exchange::RowShape shape{std::span(Kinds).first(columns), columns};
    PasteTable(context_, Caption, shape, [this](const exchange::TableRow& row) {
        const auto node = static_cast<int>(row.Values[0]);
        if (node < 1 || node > nodes_) {
            return false;
        }
        // Set in place: a million rows are pasted without a copy of each.
        std::array<float, 3>& coordinates = store_.NodeWorkTable[node].Coordinate;
        for (int c = 0; c < UsedCoordinates(); ++c) {
            coordinates[static_cast<std::size_t>(c)] =
                static_cast<float>(row.Values[static_cast<std::size_t>(c) + 1]);
        }
        MarkAdded(node);
        return true;
    });
    toolkit_.RereadItems(dialog_, ProcessedList);
}

// The nodes that have coordinates, with the values the dialog shows for them.
void CoordinatesDialog::OnCopyTable() {
    exchange::RowWriter table(dofCount_ == 3 ? "Node\tX\tY\tZ" : "Node\tX\tY");
    for (int node = 1; node <= nodes_; ++node) {
        const model::NodeRecord& record = HeldRecord(node);
        if (!model::CoordinatesComplete(record, dofCount_)) {
            continue;
        }
        table.Value(node);
        for (int c = 0; c < UsedCoordinates(); ++c) {
            table.Value(record.Coordinate[static_cast<std::size_t>(c)]);
        }
        table.EndRow();
    }
    context_.Clip.SetText(table.Text());
}

void CoordinatesDialog::OnSave() {
    // Only the nodes ADDed can differ from their committed coordinates.
    for (const int node : addedNodes_) {
        if (CopyOver(store_.NodeWorkTable[node].Coordinate, store_.NodeTable[node].Coordinate,
                     UsedCoordinates())) {
            store_.ProblemChanged = true;
        }
    }
    for (const int node : addedNodes_) {
        added_[static_cast<std::size_t>(node)] = false;
    }
    addedNodes_.clear();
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
