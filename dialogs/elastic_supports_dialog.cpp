#include "dialogs/elastic_supports_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "dialogs/common_texts.h"
#include "dialogs/list_items.h"
#include "dialogs/node_dialog.h"
#include "dialogs/pasted_node_list.h"
#include "dialogs/table_exchange.h"
#include "dialogs/typed_real.h"
#include "exchange/row_writer.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

constexpr int TemplateId = 122;
constexpr int NodeList = 1114;
constexpr int ProcessedList = 1116;
constexpr int Add = 1117;
constexpr int Remove = 1118;
constexpr int SupportCount = 1119;
constexpr int ConstantFields[] = {1110, 1111, 1112};

constexpr std::string_view Caption = "Elastic Supports Message";
constexpr ui::BilingualText AllConstantsZero{
    "Error:\nAt least 1 Elastic Constant must be non-zero !",
    "Erore:\nCel putin 1 Constanta elastica trebuie sa fie non-zero !"};
// A constant is shown in this many characters of its field (and read whole).
constexpr std::size_t FieldWidth = 20;

class ElasticSupportsDialog : NodeDialog {
  public:
    explicit ElasticSupportsDialog(const DialogContext& context)
        : NodeDialog(context), countWidth_(model::DigitCount(store_.General.NodeCount)) {}

    void Open();

  private:
    // Only the constants of the degrees of freedom in use are read, written or copied. True when
    // any constant differed.
    bool CopySupports(const model::NodeRecordTable& from, model::NodeRecordTable& to) const;
    void ShowConstants(const model::NodeRecord& node);
    void ShowCount();
    void ListSupports();
    int SelectedProcessedNode() const;
    void OnSelectProcessed();
    void OnAdd();
    void OnRemove();
    void OnPasteTable();
    void OnCopyTable();

    const int countWidth_;
    int count_ = 0;
    ui::Dialog dialog_;
};

bool ElasticSupportsDialog::CopySupports(const model::NodeRecordTable& from,
                                         model::NodeRecordTable& to) const {
    bool changed = false;
    for (int node = 1; node <= nodes_; ++node) {
        to[node].ElasticSupportFlag = from[node].ElasticSupportFlag;
        changed =
            CopyOver(from[node].ElasticConstant, to[node].ElasticConstant, dofCount_) || changed;
    }
    return changed;
}

void ElasticSupportsDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    // The fields and the node list need no callback of their own: ADD reads them when it is
    // clicked, so it stores what the person sees, also constants shown from a processed node.
    toolkit_.SetCallback(dialog_, ProcessedList,
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnSelectProcessed(); });
    toolkit_.SetCallback(dialog_, Add, [this](ui::Dialog&, int, ui::CallbackKind) { OnAdd(); });
    toolkit_.SetCallback(dialog_, Remove,
                         [this](ui::Dialog&, int, ui::CallbackKind) { OnRemove(); });
    AddTableMenu(
        context_, dialog_, NodeList, [this] { OnPasteTable(); }, [this] { OnCopyTable(); });
    ListNumbers(toolkit_, dialog_, NodeList, nodes_);
    CopySupports(store_.NodeTable, store_.NodeWorkTable);
    ListSupports();
    // The count is always the list's, so it agrees with what is listed whatever the node count.
    count_ = toolkit_.GetInteger(dialog_, ProcessedList, ui::ITEM_COUNT);
    for (int field = dofCount_; field < 3; ++field) {
        toolkit_.SetLogical(dialog_, ConstantFields[field], false, ui::ENABLED);
    }
    if (count_ != 0) {
        ShowCount();
    }
    toolkit_.RunModal(dialog_);
    toolkit_.ReleaseDialog(dialog_);
    // There is no discard path: the edits are kept however the dialog was closed.
    if (CopySupports(store_.NodeWorkTable, store_.NodeTable)) {
        store_.ProblemChanged = true;
    }
    store_.General.ElasticSupportCount = count_;
}

void ElasticSupportsDialog::ShowConstants(const model::NodeRecord& node) {
    for (int field = 0; field < dofCount_; ++field) {
        toolkit_.SetText(dialog_, ConstantFields[field],
                         model::RealDisplayText(node.ElasticConstant[field]), ui::DEFAULT,
                         FieldWidth);
    }
}

void ElasticSupportsDialog::ShowCount() {
    toolkit_.SetText(dialog_, SupportCount, model::IntegerText(count_, countWidth_));
}

// The processed list in node order, from the working table.
void ElasticSupportsDialog::ListSupports() {
    ListNodesWhere(toolkit_, dialog_, ProcessedList, nodes_, [this](int node) {
        return model::HasElasticSupport(store_.NodeWorkTable[node], dofCount_);
    });
}

// The node of the selected processed item; 0 when nothing is selected or it is no node.
int ElasticSupportsDialog::SelectedProcessedNode() const {
    if (toolkit_.GetInteger(dialog_, ProcessedList, 1) == 0) {
        return 0;
    }
    const auto node = model::TextToInteger(toolkit_.GetText(dialog_, ProcessedList, ui::SELECTION));
    return node >= 1 && node <= nodes_ ? static_cast<int>(node) : 0;
}

void ElasticSupportsDialog::OnSelectProcessed() {
    if (const int node = SelectedProcessedNode(); node != 0) {
        ShowConstants(store_.NodeWorkTable[node]);
    }
}

void ElasticSupportsDialog::OnAdd() {
    const int node = toolkit_.GetInteger(dialog_, NodeList, 1);
    if (node < 1 || node > nodes_) {
        context_.Show(Caption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    const std::optional<std::array<float, 3>> constants =
        TypedReals(context_, Caption, dialog_,
                   std::span(ConstantFields).first(static_cast<std::size_t>(dofCount_)));
    if (!constants) {
        return;
    }
    if (std::all_of(constants->begin(), constants->begin() + dofCount_,
                    [](float k) { return k == 0; })) {
        context_.Show(Caption, AllConstantsZero, ui::MessageKind::Error);
        return;
    }
    model::NodeRecord& record = store_.NodeWorkTable[node];
    // The processed list holds exactly the supports of the working table, so a node that was
    // one already is listed and keeps its place.
    const bool listed = model::HasElasticSupport(record, dofCount_);
    record.ElasticSupportFlag = true;
    std::copy_n(constants->begin(), dofCount_, record.ElasticConstant.begin());
    if (!listed) {
        toolkit_.SetText(dialog_, ProcessedList, model::IntegerText(node), ui::ADD_ITEM);
        count_ = toolkit_.GetInteger(dialog_, ProcessedList, ui::ITEM_COUNT);
        ShowCount();
    }
}

void ElasticSupportsDialog::OnRemove() {
    const int node = SelectedProcessedNode();
    if (node == 0) {
        context_.Show(Caption, NoNodeSelected, ui::MessageKind::Error);
        return;
    }
    model::NodeRecord& record = store_.NodeWorkTable[node];
    std::fill_n(record.ElasticConstant.begin(), dofCount_, 0.0f);
    record.ElasticSupportFlag = false;
    UnlistNode(toolkit_, dialog_, ProcessedList, node);
    // The count is the list's, so it can neither go below 0 nor disagree with what is listed.
    count_ = toolkit_.GetInteger(dialog_, ProcessedList, ui::ITEM_COUNT);
    ShowCount();
    for (int field = 0; field < dofCount_; ++field) {
        toolkit_.SetText(dialog_, ConstantFields[field], "0.");
    }
}

// A row is a node and a constant per degree of freedom, through the checks of ADD; a row of
// zeros takes the node's support away, as REMOVE does.
void ElasticSupportsDialog::OnPasteTable() {
    constexpr exchange::ValueKind Kinds[] = {exchange::ValueKind::Integer,
                                             exchange::ValueKind::Real, exchange::ValueKind::Real,
                                             exchange::ValueKind::Real};
    const auto columns = static_cast<std::size_t>(1 + dofCount_);
    PastedNodeList list(toolkit_, dialog_, ProcessedList);
    PasteTable(context_, Caption, {std::span(Kinds).first(columns), columns},
               [this, &list](const exchange::TableRow& row) {
                   const auto node = static_cast<int>(row.Values[0]);
                   if (node < 1 || node > nodes_) {
                       return false;
                   }
                   const auto constants =
                       std::span(row.Values).subspan(1, static_cast<std::size_t>(dofCount_));
                   const bool none = std::all_of(constants.begin(), constants.end(),
                                                 [](double k) { return k == 0; });
                   model::NodeRecord& record = store_.NodeWorkTable[node];
                   const bool listed = model::HasElasticSupport(record, dofCount_);
                   record.ElasticSupportFlag = !none;
                   for (std::size_t d = 0; d < constants.size(); ++d) {
                       record.ElasticConstant[d] = static_cast<float>(constants[d]);
                   }
                   if (!none && !listed) {
                       list.Added(node);
                   } else if (none && listed) {
                       list.Removed();
                   }
                   return true;
               });
    list.Apply([this](int node) {
        return model::HasElasticSupport(store_.NodeWorkTable[node], dofCount_);
    });
    count_ = toolkit_.GetInteger(dialog_, ProcessedList, ui::ITEM_COUNT);
    ShowCount();
}

// The supported nodes in the order of the processed list, their constants as the fields show them.
void ElasticSupportsDialog::OnCopyTable() {
    exchange::RowWriter table(dofCount_ == 3 ? "Node\tKX\tKY\tKZ" : "Node\tKX\tKY");
    for (const int node : ListedNodes(toolkit_, dialog_, ProcessedList)) {
        if (node < 1 || node > nodes_) {
            continue;
        }
        table.Value(node);
        for (int d = 0; d < dofCount_; ++d) {
            table.Value(store_.NodeWorkTable[node].ElasticConstant[static_cast<std::size_t>(d)]);
        }
        table.EndRow();
    }
    context_.Clip.SetText(table.Text());
}

}  // namespace

void OpenElasticSupportsDialog(const DialogContext& context) {
    ElasticSupportsDialog(context).Open();
}

}  // namespace quillon::dialogs
