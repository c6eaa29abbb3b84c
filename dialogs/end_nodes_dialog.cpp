#include "dialogs/end_nodes_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/generate_elements_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/list_items.h"
#include "dialogs/pair_text.h"
#include "dialogs/saved_changes.h"
#include "dialogs/table_exchange.h"
#include "dialogs/topology_texts.h"
#include "exchange/row_writer.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

using namespace end_nodes_dialog;

constexpr ui::BilingualText NoElementSelected{" No ELEMENT has been selected.",
                                              " Nu s-a selectat nici un ELEMENT."};

// The end-nodes field is read from its first characters, as into a fixed buffer.
constexpr std::size_t FieldWidth = 255;
// What "Empty" leaves in the field: it looks empty and reads as (0, 0).
constexpr std::string_view EmptyFieldText = "              ";

NumberPair EndNodes(const model::ElementRecord& element) {
    return {element.LeftNode, element.RightNode};
}

class EndNodesDialog : ElementDialog {
  public:
    explicit EndNodesDialog(const DialogContext& context) : ElementDialog(context) {}

    void Open();

  private:
    // The selected element, 0 when none.
    int Selected() const;
    void OnSelectElement();
    void OnFieldChange();
    void OnEmpty();
    void OnAdd();
    // What ADD does for an element once it has passed its checks, but for telling the processed
    // list: a paste of many rows tells it once.
    void AddElement(int element);
    // The same for end nodes that did not come from the field.
    void AddEndNodes(int element, const NumberPair& pair);
    void OnPasteTable();
    void OnCopyTable();
    void OnGenerate();
    void OnSave();
    std::string ProcessedItem(int element) const;

    ui::Dialog dialog_;
    SavedChanges saved_;
    SavedMarks savedMarks_;
    // The elements added with both end nodes since the last save, marked in the processed list.
    std::vector<bool> added_;
};

// Saved items tell whether both end nodes were given when saved; the others what the committed
// table held on opening.
std::string EndNodesDialog::ProcessedItem(int element) const {
    if (added_[static_cast<std::size_t>(element)]) {
        // A "+" right after the number tells an element added on top of a loaded file.
        return model::IntegerText(element) + (store_.FileLoaded ? "+" : "");
    }
    if (element <= savedMarks_.SavedThrough()) {
        return savedMarks_.Incomplete(element) ? " -" : model::IntegerText(element) + " +";
    }
    const model::ElementRecord& committed = store_.ElementTable[element];
    const bool entered = committed.LeftNode != -1 && committed.RightNode != -1;
    return entered ? model::IntegerText(element) : "-";
}

void EndNodesDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    toolkit_.SetCallback(dialog_, ElementList,
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnSelectElement(); });
    toolkit_.SetCallback(dialog_, EndNodesField,
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnFieldChange(); });
    toolkit_.SetCallback(dialog_, Empty, [this](ui::Dialog&, int, ui::CallbackKind) { OnEmpty(); });
    toolkit_.SetCallback(dialog_, Add, [this](ui::Dialog&, int, ui::CallbackKind) { OnAdd(); });
    toolkit_.SetCallback(dialog_, Save, [this](ui::Dialog&, int, ui::CallbackKind) { OnSave(); });
    AddTableMenu(
        context_, dialog_, ElementList, [this] { OnPasteTable(); }, [this] { OnCopyTable(); });
    toolkit_.AddMenuItem(dialog_, ElementList, "Generate Elements...",
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnGenerate(); });
    for (int element = 1; element <= elements_; ++element) {
        const model::ElementRecord& committed = store_.ElementTable[element];
        // Edits left unsaved by an earlier opening are dropped.
        store_.ElementWorkTable[element].LeftNode = committed.LeftNode;
        store_.ElementWorkTable[element].RightNode = committed.RightNode;
    }
    added_.assign(static_cast<std::size_t>(elements_) + 1, false);
    ListNumbers(toolkit_, dialog_, ElementList, elements_);
    toolkit_.SetItemSource(dialog_, ProcessedList, elements_,
                           [this](int element) { return ProcessedItem(element); });
    toolkit_.SetText(dialog_, RangeNote,
                     "Range: 0 - " + model::IntegerText(store_.General.NodeCount) +
                         "\nSeparators: Space(s); Comma.");
    saved_.RunModal(context_, dialog_, TopologyCaption);
    toolkit_.ReleaseDialog(dialog_);
}

int EndNodesDialog::Selected() const {
    const int element = toolkit_.GetInteger(dialog_, ElementList, 1);
    return element >= 1 && element <= elements_ ? element : 0;
}

void EndNodesDialog::OnSelectElement() {
    const int element = Selected();
    if (element != 0) {
        toolkit_.SetText(dialog_, EndNodesField,
                         PairText(EndNodes(store_.ElementWorkTable[element])));
    }
}

// Every keystroke: the pair is stored as read, also when it is out of range and reported.
void EndNodesDialog::OnFieldChange() {
    const NumberPair pair =
        ParseWayText(toolkit_.GetText(dialog_, EndNodesField, ui::DEFAULT, FieldWidth));
    if (!PairInRange(pair, store_.General.NodeCount)) {
        context_.Show(TopologyCaption, WrongPairValues, ui::MessageKind::Error);
    }
    if (const int element = Selected(); element != 0) {
        store_.ElementWorkTable[element].LeftNode = pair.Left;
        store_.ElementWorkTable[element].RightNode = pair.Right;
    }
}

void EndNodesDialog::OnEmpty() {
    toolkit_.SetText(dialog_, EndNodesField, EmptyFieldText);
    if (const int element = Selected(); element != 0) {
        store_.ElementWorkTable[element].LeftNode = 0;
        store_.ElementWorkTable[element].RightNode = 0;
    }
}

void EndNodesDialog::OnAdd() {
    const int element = Selected();
    if (element == 0) {
        context_.Show(TopologyCaption, NoElementSelected, ui::MessageKind::Error);
        return;
    }
    AddElement(element);
    if (added_[static_cast<std::size_t>(element)]) {
        toolkit_.SetText(dialog_, ProcessedList, ProcessedItem(element), element);
    }
}

void EndNodesDialog::AddElement(int element) {
    const model::ElementRecord& work = store_.ElementWorkTable[element];
    if (work.LeftNode >= 0 && work.RightNode >= 0) {
        added_[static_cast<std::size_t>(element)] = true;
    }
    saved_.MarkChanged();
    store_.ElementTopologyMark = std::max(store_.ElementTopologyMark, element);
}

void EndNodesDialog::AddEndNodes(int element, const NumberPair& pair) {
    store_.ElementWorkTable[element].LeftNode = pair.Left;
    store_.ElementWorkTable[element].RightNode = pair.Right;
    AddElement(element);
}

// A row is an element and its left and right nodes, which must be in the range the field takes.
void EndNodesDialog::OnPasteTable() {
    constexpr exchange::ValueKind Kinds[] = {
        exchange::ValueKind::Integer, exchange::ValueKind::Integer, exchange::ValueKind::Integer};
    PasteTable(context_, TopologyCaption, {Kinds, 3}, [this](const exchange::TableRow& row) {
        const auto element = static_cast<int>(row.Values[0]);
        const NumberPair pair{static_cast<int>(row.Values[1]), static_cast<int>(row.Values[2])};
        if (element < 1 || element > elements_ || !PairInRange(pair, store_.General.NodeCount)) {
            return false;
        }
        AddEndNodes(element, pair);
        return true;
    });
    toolkit_.RereadItems(dialog_, ProcessedList);
}

// The elements with both end nodes, in the order of the list.
void EndNodesDialog::OnCopyTable() {
    exchange::RowWriter table("Element\tLeft\tRight");
    for (int element = 1; element <= elements_; ++element) {
        const model::ElementRecord& work = store_.ElementWorkTable[element];
        if (work.LeftNode >= 0 && work.RightNode >= 0) {
            table.Value(element).Value(work.LeftNode).Value(work.RightNode).EndRow();
        }
    }
    context_.Clip.SetText(table.Text());
}

// Only elements with both end nodes are repeated.
void EndNodesDialog::OnGenerate() {
    OpenGenerateElementsDialog(
        context_, TopologyCaption, elements_,
        [this](int element) -> std::optional<std::pair<int, int>> {
            const model::ElementRecord& work = store_.ElementWorkTable[element];
            if (work.LeftNode < 0 || work.RightNode < 0) {
                return std::nullopt;
            }
            return std::pair{work.LeftNode, work.RightNode};
        },
        [this](int element, int left, int right) {
            AddEndNodes(element, {left, right});
        });
    toolkit_.RereadItems(dialog_, ProcessedList);
}

void EndNodesDialog::OnSave() {
    const int last = std::min(store_.ElementTopologyMark, elements_);
    savedMarks_.Save(last);
    std::fill(added_.begin(), added_.end(), false);
    for (int element = 1; element <= last; ++element) {
        const NumberPair work = EndNodes(store_.ElementWorkTable[element]);
        if (work.Left == -1 || work.Right == -1) {
            savedMarks_.MarkIncomplete(element);
            continue;
        }
        model::ElementRecord& committed = store_.ElementTable[element];
        if (EndNodes(committed) != work) {
            committed.LeftNode = work.Left;
            committed.RightNode = work.Right;
            store_.ProblemChanged = true;
        }
    }
    toolkit_.RereadItems(dialog_, ProcessedList);
    saved_.MarkSaved();
}

}  // namespace

void OpenEndNodesDialog(const DialogContext& context) {
    EndNodesDialog(context).Open();
}

}  // namespace quillon::dialogs
