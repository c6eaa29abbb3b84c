#include "dialogs/incident_topology_dialog.h"

#include <algorithm>
#include <span>
#include <string>

#include "dialogs/common_texts.h"
#include "dialogs/list_items.h"
#include "dialogs/node_dialog.h"
#include "dialogs/pair_text.h"
#include "dialogs/saved_changes.h"
#include "dialogs/topology_texts.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

using namespace incident_topology_dialog;
using model::NodeRecord;
using model::Way;
using model::WayNotGiven;

// The pair field is read as a fixed field of this many characters.
constexpr std::size_t PairFieldWidth = 255;

// A click on the way list before a node says so under a caption of its own, in one language.
constexpr std::string_view WayListCaption = "Message";
constexpr ui::BilingualText NoNodeForWay{" No NODE has been selected",
                                         " No NODE has been selected"};
// Followed directly by the way's number.
constexpr ui::BilingualText WayNotCompleted{"Way Not Completed:", "Drum necompletat:"};

// A way past those held for a node has not been given.
Way WayOf(std::span<const Way> held, int way) {
    return way <= static_cast<int>(held.size()) ? held[static_cast<std::size_t>(way - 1)]
                                                : WayNotGiven;
}

// Writes way `way` of the node; a table that holds fewer ways first gives every node more, not
// given. True when the way changed.
bool SetWay(model::NodeRecordTable& table, int node, int way, const Way& value) {
    if (WayOf(table.Ways(node), way) == value) {
        return false;
    }
    if (way > table.WaysHeld()) {
        table.Grow(table.size(), way, NodeRecord{}, WayNotGiven);
    }
    table.Ways(node)[static_cast<std::size_t>(way - 1)] = value;
    return true;
}

// ADD wants element numbers or 0 on both sides; SAVE only that both sides were given.
bool AddComplete(const Way& way) {
    return way.LeftElement >= 0 && way.RightElement >= 0;
}
bool Given(const Way& way) {
    return way.LeftElement != -1 && way.RightElement != -1;
}

class IncidentTopologyDialog : NodeDialog {
  public:
    explicit IncidentTopologyDialog(const DialogContext& context)
        : NodeDialog(context), ways_(model::WaysWalked(store_.General)) {}

    void Open();

  private:
    int SelectedNode() const { return toolkit_.GetInteger(dialog_, NodeList, 1); }
    int SelectedWay() const { return toolkit_.GetInteger(dialog_, WayList, 1); }
    void ShowWay(int node, int way);
    void OnControl(int control);
    void OnSelectNode();
    void OnSelectWay();
    void OnPairChanged();
    void OnZeros();
    void OnAdd();
    void OnSave();
    std::string ProcessedItem(int node) const;

    const int ways_;
    ui::Dialog dialog_;
    SavedChanges saved_;
    SavedMarks savedMarks_;
};

// Saved items tell whether every way was given when saved; the others what the committed table
// held on opening.
std::string IncidentTopologyDialog::ProcessedItem(int node) const {
    if (node <= savedMarks_.SavedThrough()) {
        return model::IntegerText(node) + (savedMarks_.Incomplete(node) ? " -" : " +");
    }
    return model::WaysComplete(store_.NodeTable.Ways(node), ways_) ? model::IntegerText(node) : "-";
}

void IncidentTopologyDialog::Open() {
    store_.WaysPerNode = ways_;
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    for (int control : {NodeList, WayList, PairField, Zeros, Add, Save}) {
        toolkit_.SetCallback(dialog_, control,
                             [this](ui::Dialog&, int id, ui::CallbackKind) { OnControl(id); });
    }
    for (int node = 1; node <= nodes_; ++node) {
        // Edits left unsaved by an earlier opening are dropped.
        for (int way = 1; way <= ways_; ++way) {
            SetWay(store_.NodeWorkTable, node, way, WayOf(store_.NodeTable.Ways(node), way));
        }
    }
    ListNumbers(toolkit_, dialog_, NodeList, nodes_);
    toolkit_.SetItemSource(dialog_, ProcessedList, nodes_,
                           [this](int node) { return ProcessedItem(node); });
    ListNumbers(toolkit_, dialog_, WayList, ways_);
    toolkit_.SetText(dialog_, RangeHint,
                     "Range: 0 - " + model::IntegerText(store_.General.ElementCount) +
                         "\nSeparators: Space(s); Comma.");
    saved_.RunModal(context_, dialog_, TopologyCaption);
    toolkit_.ReleaseDialog(dialog_);
}

void IncidentTopologyDialog::OnControl(int control) {
    switch (control) {
        case NodeList:
            OnSelectNode();
            break;
        case WayList:
            OnSelectWay();
            break;
        case PairField:
            OnPairChanged();
            break;
        case Zeros:
            OnZeros();
            break;
        case Add:
            OnAdd();
            break;
        case Save:
            OnSave();
            break;
        default:
            break;
    }
}

void IncidentTopologyDialog::ShowWay(int node, int way) {
    const Way shown = WayOf(store_.NodeWorkTable.Ways(node), way);
    toolkit_.SetText(dialog_, PairField, PairText({shown.LeftElement, shown.RightElement}));
}

void IncidentTopologyDialog::OnSelectNode() {
    const int node = SelectedNode();
    const int way = SelectedWay();
    if (node < 1 || node > nodes_) {
        return;
    }
    if (way < 1 || way > ways_) {
        toolkit_.SetText(dialog_, PairField, "");
        return;
    }
    ShowWay(node, way);
}

void IncidentTopologyDialog::OnSelectWay() {
    const int node = SelectedNode();
    if (node < 1 || node > nodes_) {
        context_.Show(WayListCaption, NoNodeForWay, ui::MessageKind::Error);
        return;
    }
    const int way = SelectedWay();
    if (way >= 1 && way <= ways_) {
        ShowWay(node, way);
    }
}

// The working way always holds what the field says, also when the numbers are out of range.
void IncidentTopologyDialog::OnPairChanged() {
    const int node = SelectedNode();
    const int way = SelectedWay();
    if (node < 1 || node > nodes_ || way < 1 || way > ways_) {
        return;
    }
    const NumberPair pair =
        ParseWayText(toolkit_.GetText(dialog_, PairField, ui::DEFAULT, PairFieldWidth));
    if (!PairInRange(pair, store_.General.ElementCount)) {
        context_.Show(TopologyCaption, WrongPairValues, ui::MessageKind::Error);
    }
    SetWay(store_.NodeWorkTable, node, way, Way{pair.Left, pair.Right});
}

void IncidentTopologyDialog::OnZeros() {
    // Setting the text raises no change, so the way is stored here.
    toolkit_.SetText(dialog_, PairField, "0 0");
    const int node = SelectedNode();
    const int way = SelectedWay();
    if (node >= 1 && node <= nodes_ && way >= 1 && way <= ways_) {
        SetWay(store_.NodeWorkTable, node, way, Way{0, 0});
    }
}

// The working table already holds the ways: ADD reports the incomplete ones and marks the node.
void IncidentTopologyDialog::OnAdd() {
    const int node = SelectedNode();
    if (node < 1 || node > nodes_) {
        context_.Show(TopologyCaption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    bool complete = true;
    for (int way = 1; way <= ways_; ++way) {
        if (!AddComplete(WayOf(store_.NodeWorkTable.Ways(node), way))) {
            context_.Messages.Show(
                TopologyCaption,
                std::string(WayNotCompleted.In(context_.LanguageCode)) + model::IntegerText(way),
                ui::MessageKind::Error);
            complete = false;
        }
    }
    if (complete) {
        toolkit_.SetText(dialog_, ProcessedList,
                         model::IntegerText(node) + (store_.FileLoaded ? "+" : ""), node);
    }
    saved_.MarkChanged();
    store_.NodeTopologyMark = std::max(store_.NodeTopologyMark, node);
}

// Every node up to the mark gets its ways up to the first one not given.
void IncidentTopologyDialog::OnSave() {
    const int last = std::min(store_.NodeTopologyMark, nodes_);
    savedMarks_.Save(last);
    for (int node = 1; node <= last; ++node) {
        int way = 1;
        for (; way <= ways_ && Given(WayOf(store_.NodeWorkTable.Ways(node), way)); ++way) {
            if (SetWay(store_.NodeTable, node, way, WayOf(store_.NodeWorkTable.Ways(node), way))) {
                store_.ProblemChanged = true;
            }
        }
        if (ways_ < 1 || way <= ways_) {
            savedMarks_.MarkIncomplete(node);
        }
    }
    toolkit_.RereadItems(dialog_, ProcessedList);
    saved_.MarkSaved();
}

}  // namespace

void OpenIncidentTopologyDialog(const DialogContext& context) {
    IncidentTopologyDialog(context).Open();
}

}  // namespace quillon::dialogs
