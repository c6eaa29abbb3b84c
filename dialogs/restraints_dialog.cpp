/*
 * Edits node restraints through a working copy. Fill copies the problem's restraints into
 * NodeWorkTable and lists the restrained nodes. ADD, REMOVE and a pasted table then change the
 * working copy and the processed list together, and the copy-table menu writes the listed nodes
 * out. The processed list is kept equal to the working table's restrained nodes, and count_
 * follows its item count. However the modal run ends, the working restraints are copied back, and
 * any difference marks the problem changed.
 */
#include "dialogs/restraints_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/common_texts.h"
#include "dialogs/list_items.h"
#include "dialogs/node_dialog.h"
#include "dialogs/pasted_node_list.h"
#include "dialogs/table_exchange.h"
#include "exchange/row_writer.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

using namespace restraints_dialog;

// Item indexes of the two choices in each direction list, as Fill adds them and ADD compares the
// selection.
constexpr int FreeItem = 1;
constexpr int FixedItem = 2;
// Width of the count as it is shown on opening.
constexpr int OpeningCountWidth = 4;

constexpr std::string_view Caption = "Suport Nodes Message";
constexpr ui::BilingualText NothingFixed{"Error:\nAt least 1 dispalcement must be fixed !",
                                         "Error:\nCel putin 1 deplasare trebuie sa fie fixata !"};

// True when any restraint differed.
bool CopyRestraints(const model::NodeRecordTable& from, model::NodeRecordTable& to, int nodes,
                    int dofCount) {
    // CopyOver is called before the || so that every node is still copied after a change is found.
    bool changed = false;
    for (int node = 1; node <= nodes; ++node) {
        changed = CopyOver(from[node].Restraint, to[node].Restraint, dofCount) || changed;
    }
    return changed;
}

class RestraintsDialog : NodeDialog {
  public:
    explicit RestraintsDialog(const DialogContext& context) : NodeDialog(context) {}

    void Open();

  private:
    void Fill();
    void OnControl(int control);
    void OnSelectProcessed();
    void OnAdd();
    void OnRemove();
    void OnPasteTable();
    void OnCopyTable();
    // The node of the selected processed item; 0 when there is none.
    int SelectedProcessedNode() const;
    void ShowCount(int width);

    // Mirrors the processed list's item count and becomes General.RestrainedNodeCount on close.
    int count_ = 0;
    ui::Dialog dialog_;
};

void RestraintsDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    // All of these reach OnControl, which acts only on the processed list and the two buttons.
    for (int control :
         {SupportNodes, ProcessedNodes, Directions[0], Directions[1], Directions[2], Add, Remove}) {
        toolkit_.SetCallback(dialog_, control,
                             [this](ui::Dialog&, int id, ui::CallbackKind) { OnControl(id); });
    }
    AddTableMenu(
        context_, dialog_, SupportNodes, [this] { OnPasteTable(); }, [this] { OnCopyTable(); });
    Fill();
    // DONE, Cancel and Escape all end here: none of them discards anything.
    toolkit_.RunModal(dialog_);
    toolkit_.ReleaseDialog(dialog_);
    // Only nodes 1..nodes_ and the used directions are copied back.
    if (CopyRestraints(store_.NodeWorkTable, store_.NodeTable, nodes_, dofCount_)) {
        store_.ProblemChanged = true;
    }
    store_.General.RestrainedNodeCount = count_;
}

void RestraintsDialog::Fill() {
    ListNumbers(toolkit_, dialog_, SupportNodes, nodes_);
    // The working table starts as the problem's restraints, so the copy back on close can tell
    // whether anything changed.
    CopyRestraints(store_.NodeTable, store_.NodeWorkTable, nodes_, dofCount_);
    // The processed list holds exactly the restrained nodes of the working table, so the table
    // tells ADD at once whether a node is listed.
    ListNodesWhere(toolkit_, dialog_, ProcessedNodes, nodes_, [this](int node) {
        return model::Restrained(store_.NodeWorkTable[node], dofCount_);
    });
    for (int d = 0; d < 3; ++d) {
        // Each direction list gets exactly two items. A direction beyond dofCount_, Z when there
        // are two degrees of freedom, is disabled.
        toolkit_.SetInteger(dialog_, Directions[d], 2, ui::ITEM_COUNT);
        toolkit_.SetText(dialog_, Directions[d], "Free", FreeItem);
        toolkit_.SetText(dialog_, Directions[d], "Fixed", FixedItem);
        if (d >= dofCount_) {
            toolkit_.SetLogical(dialog_, Directions[d], false, ui::ENABLED);
        }
    }
    // The count is always the list's, so it agrees with what is listed whatever the node count.
    count_ = toolkit_.GetInteger(dialog_, ProcessedNodes, ui::ITEM_COUNT);
    // An empty list leaves the count field as the template shows it.
    if (count_ != 0) {
        ShowCount(OpeningCountWidth);
    }
}

void RestraintsDialog::OnControl(int control) {
    switch (control) {
        case ProcessedNodes:
            OnSelectProcessed();
            break;
        case Add:
            OnAdd();
            break;
        case Remove:
            OnRemove();
            break;
        default:
            // The support node and the directions are read when ADD is pressed.
            break;
    }
}

int RestraintsDialog::SelectedProcessedNode() const {
    // The value read at index 1 is taken as the selected item, and its text is parsed back into a
    // node number.
    const int item = toolkit_.GetInteger(dialog_, ProcessedNodes, 1);
    if (item < 1) {
        return 0;
    }
    const auto node = model::TextToInteger(toolkit_.GetText(dialog_, ProcessedNodes, item));
    return node >= 1 && node <= nodes_ ? static_cast<int>(node) : 0;
}

void RestraintsDialog::OnSelectProcessed() {
    const int node = SelectedProcessedNode();
    if (node == 0) {
        return;
    }
    const auto& restraint = store_.NodeWorkTable[node].Restraint;
    // Shows the node's working restraint in the direction lists, so that editing them and pressing
    // ADD overwrites it.
    for (int d = 0; d < dofCount_; ++d) {
        toolkit_.SetInteger(dialog_, Directions[d], restraint[d] != 0 ? FixedItem : FreeItem,
                            ui::SELECTION);
    }
}

void RestraintsDialog::OnAdd() {
    // With 10 nodes, a selection of 0 or 11 is refused before anything changes.
    const int node = toolkit_.GetInteger(dialog_, SupportNodes, 1);
    if (node < 1 || node > nodes_) {
        context_.Show(Caption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    bool fixed[3] = {};
    for (int d = 0; d < dofCount_; ++d) {
        fixed[d] = toolkit_.GetInteger(dialog_, Directions[d], ui::SELECTION) == FixedItem;
    }
    // A node with every used direction free would not be restrained and so could not stay listed,
    // so this ADD is refused.
    if (std::none_of(fixed, fixed + dofCount_, [](bool f) { return f; })) {
        context_.Show(Caption, NothingFixed, ui::MessageKind::Error);
        return;
    }
    model::NodeRecord& record = store_.NodeWorkTable[node];
    // A node already restrained is already listed, so it only has its flags rewritten.
    const bool listed = model::Restrained(record, dofCount_);
    for (int d = 0; d < dofCount_; ++d) {
        record.Restraint[d] = fixed[d] ? 1 : 0;
    }
    if (listed) {
        return;
    }
    const int formerItems = toolkit_.GetInteger(dialog_, ProcessedNodes, ui::ITEM_COUNT);
    toolkit_.SetText(dialog_, ProcessedNodes, model::IntegerText(node), ui::ADD_ITEM);
    count_ = formerItems + 1;
    ShowCount(model::DigitCount(store_.General.NodeCount));
}

void RestraintsDialog::OnRemove() {
    const int node = SelectedProcessedNode();
    if (node == 0) {
        context_.Show(Caption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    // Clearing every used flag makes the node unrestrained, which matches its removal from the
    // list.
    std::fill_n(store_.NodeWorkTable[node].Restraint.begin(), dofCount_, 0);
    UnlistNode(toolkit_, dialog_, ProcessedNodes, node);
    count_ = toolkit_.GetInteger(dialog_, ProcessedNodes, ui::ITEM_COUNT);
    ShowCount(model::DigitCount(store_.General.NodeCount));
    for (int d = 0; d < dofCount_; ++d) {
        toolkit_.SetInteger(dialog_, Directions[d], 0, ui::SELECTION);
    }
}

// A row is a node and a flag per degree of freedom, 1 fixed and 0 free, through the checks of
// ADD; a row of zeros takes the node's restraint away, as REMOVE does.
void RestraintsDialog::OnPasteTable() {
    constexpr exchange::ValueKind Kinds[] = {
        exchange::ValueKind::Integer, exchange::ValueKind::Integer, exchange::ValueKind::Integer,
        exchange::ValueKind::Integer};
    // One node column plus one flag column per used direction; Kinds has room for three
    // directions.
    const auto columns = static_cast<std::size_t>(1 + dofCount_);
    PastedNodeList list(toolkit_, dialog_, ProcessedNodes);
    PasteTable(context_, Caption, {std::span(Kinds).first(columns), columns},
               [this, &list](const exchange::TableRow& row) {
                   const auto node = static_cast<int>(row.Values[0]);
                   const auto flags =
                       std::span(row.Values).subspan(1, static_cast<std::size_t>(dofCount_));
                   // The row is refused if its node lies outside 1..nodes_ or any flag is not
                   // exactly 0 or 1, for example 2 or 0.5.
                   if (node < 1 || node > nodes_ ||
                       std::any_of(flags.begin(), flags.end(),
                                   [](double flag) { return flag != 0 && flag != 1; })) {
                       return false;
                   }
                   model::NodeRecord& record = store_.NodeWorkTable[node];
                   const bool listed = model::Restrained(record, dofCount_);
                   for (std::size_t d = 0; d < flags.size(); ++d) {
                       record.Restraint[d] = static_cast<int>(flags[d]);
                   }
                   const bool restrained = model::Restrained(record, dofCount_);
                   // Comparing the restraint before and after the row tells the list what the row
                   // did. A node that stays restrained, or stays free, leaves the list as it is.
                   if (restrained && !listed) {
                       list.Added(node);
                   } else if (listed && !restrained) {
                       list.Removed();
                   }
                   return true;
               });
    // A single update after all rows stands in for one list edit per row, and count_ is then read
    // back from the list.
    list.Apply(
        [this](int node) { return model::Restrained(store_.NodeWorkTable[node], dofCount_); });
    count_ = toolkit_.GetInteger(dialog_, ProcessedNodes, ui::ITEM_COUNT);
    ShowCount(model::DigitCount(store_.General.NodeCount));
}

// The restrained nodes in the order of the processed list.
void RestraintsDialog::OnCopyTable() {
    // The header names one column per used direction, matching the flags written in each row.
    exchange::RowWriter table(dofCount_ == 3 ? "Node\tX\tY\tZ" : "Node\tX\tY");
    for (const int node : ListedNodes(toolkit_, dialog_, ProcessedNodes)) {
        // Items that name no node in 1..nodes_ are left out of the copied table.
        if (node < 1 || node > nodes_) {
            continue;
        }
        table.Value(node);
        for (int d = 0; d < dofCount_; ++d) {
            table.Value(store_.NodeWorkTable[node].Restraint[static_cast<std::size_t>(d)] != 0 ? 1
                                                                                               : 0);
        }
        table.EndRow();
    }
    context_.Clip.SetText(table.Text());
}

void RestraintsDialog::ShowCount(int width) {
    // The count is written in the given width: 4 on opening, otherwise the digit count of the node
    // count, for example 3 for 250 nodes.
    toolkit_.SetText(dialog_, RestrainedCount, model::IntegerText(count_, width));
}

}  // namespace

void OpenRestraintsDialog(const DialogContext& context) {
    // The dialog lives only for this call, and Open stores its results before it returns.
    RestraintsDialog(context).Open();
}

}  // namespace quillon::dialogs
