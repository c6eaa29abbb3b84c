#include "dialogs/element_groups_dialog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialogs/input_dialog.h"
#include "dialogs/saved_changes.h"
#include "dialogs/table_exchange.h"
#include "dialogs/typed_real.h"
#include "exchange/row_writer.h"
#include "geometry_file/free_format.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

constexpr int TemplateId = 103;
constexpr int FromTo = 1045;
constexpr int RangeHint = 1119;
constexpr int AreaField = 1047;
constexpr int AreaUnit = 1093;
constexpr int ForceField = 1048;
constexpr int ForceUnit = 1094;
constexpr int Add = 1073;
constexpr int ProcessedList = 1067;
constexpr int Remove = 1081;
constexpr int Save = 1089;

constexpr std::string_view Caption = "Elements Message";
constexpr ui::BilingualText WrongFromTo{"Wrong \"From\" or \"To\" Element.",
                                        "Element \"From\" sau \"To\" eronat."};
constexpr ui::BilingualText FromAfterTo{"\"From\" Element must be < \"To\" Element",
                                        "Elementul \"From\" trebuie sa fie < Elemntul \"To\""};
constexpr ui::BilingualText InvalidArea{"Invalid value for 'Area'",
                                        "Valoare invalida pentru 'Area'"};
constexpr ui::BilingualText TooManyGroups{"Too many Element Groups: at most ",
                                          "Prea multe grupe de elemente: cel mult "};
constexpr std::string_view SavedMark = " +";

struct Group {
    int From = 0;
    int To = 0;
};

// From and To need both values of the free-format read; anything less gives both 0.
Group ReadGroup(std::string_view text) {
    geometry_file::FreeFormatRead read(text);
    const std::optional<int> from = read.Integer();
    const std::optional<int> to = read.Integer();
    if (!from || !to) {
        return {};
    }
    return {*from, *to};
}

std::string GroupItem(const Group& group) {
    return model::IntegerText(group.From) + " - " + model::IntegerText(group.To);
}

void CopyGroupFields(const model::ElementRecord& from, model::ElementRecord& to) {
    to.GroupFrom = from.GroupFrom;
    to.GroupTo = from.GroupTo;
    to.Area = from.Area;
    to.InitialAxialForce = from.InitialAxialForce;
}

bool SameGroupFields(const model::ElementRecord& a, const model::ElementRecord& b) {
    return a.GroupFrom == b.GroupFrom && a.GroupTo == b.GroupTo && a.Area == b.Area &&
           a.InitialAxialForce == b.InitialAxialForce;
}

class ElementGroupsDialog : ElementDialog {
  public:
    explicit ElementGroupsDialog(const DialogContext& context) : ElementDialog(context) {}

    void Open();

  private:
    // The groups in use, never more than the rows the tables hold.
    int GroupCount() const { return std::clamp(store_.ElementGroupCount, 0, elements_); }
    void OnSelect();
    void OnAdd();
    // The message ADD gives for From and To, or nothing when they may make a group.
    const ui::BilingualText* RangeError(const Group& group) const;
    // What ADD does once a group has passed every other check: false when it would be one group
    // too many. While a paste runs, its item is only noted, and listed once the paste is over.
    bool AddGroup(const Group& group, float area, float force);
    void OnPasteTable();
    void OnCopyTable();
    void OnRemove();
    void OnSave();
    void IndexUnsavedItems();
    void ShowError(const ui::BilingualText& text) {
        context_.Show(Caption, text, ui::MessageKind::Error);
    }

    ui::Dialog dialog_;
    SavedChanges saved_;
    // The number of groups the committed table holds.
    int committedCount_ = 0;
    // Where each listed group text not yet saved stands, so that ADD finds the group it replaces
    // without reading the whole list.
    std::unordered_map<std::string, int> positions_;
    // While a paste runs: the groups it changed, one entry per row taken.
    std::optional<std::vector<int>> pasted_;
};

void ElementGroupsDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    const auto on = [this](int control, void (ElementGroupsDialog::*action)()) {
        toolkit_.SetCallback(dialog_, control, [this, action](ui::Dialog&, int, ui::CallbackKind) {
            (this->*action)();
        });
    };
    on(ProcessedList, &ElementGroupsDialog::OnSelect);
    on(Add, &ElementGroupsDialog::OnAdd);
    on(Remove, &ElementGroupsDialog::OnRemove);
    on(Save, &ElementGroupsDialog::OnSave);
    AddTableMenu(
        context_, dialog_, ProcessedList, [this] { OnPasteTable(); }, [this] { OnCopyTable(); });
    toolkit_.SetInteger(dialog_, ProcessedList, elements_, ui::ITEM_COUNT);
    // Edits left unsaved by an earlier opening are dropped.
    for (int row = 1; row <= elements_; ++row) {
        CopyGroupFields(store_.ElementTable[row], store_.ElementWorkTable[row]);
    }
    for (int g = 1; g <= GroupCount(); ++g) {
        const model::ElementRecord& row = store_.ElementWorkTable[g];
        toolkit_.SetText(dialog_, ProcessedList, GroupItem({row.GroupFrom, row.GroupTo}), g);
    }
    IndexUnsavedItems();
    toolkit_.SetText(dialog_, AreaUnit, store_.Units.Area, ui::TITLE);
    toolkit_.SetText(dialog_, ForceUnit, store_.Units.Force, ui::TITLE);
    toolkit_.SetText(
        dialog_, RangeHint,
        "Range: 1 - " + model::IntegerText(elements_) + "\nSeparators: Space(s); Comma.");
    committedCount_ = GroupCount();
    saved_.RunModal(context_, dialog_, Caption);
    toolkit_.ReleaseDialog(dialog_);
    // Dropped changes take the count of groups along: a group count raised or lowered and never
    // saved would make the file show a group of nothing, or lose its last saved group.
    if (!saved_.Saved()) {
        store_.ElementGroupCount = committedCount_;
    }
}

void ElementGroupsDialog::IndexUnsavedItems() {
    positions_.clear();
    for (int g = 1; g <= GroupCount(); ++g) {
        std::string item = toolkit_.GetText(dialog_, ProcessedList, g);
        if (!item.ends_with(SavedMark)) {
            positions_.emplace(std::move(item), g);
        }
    }
}

void ElementGroupsDialog::OnSelect() {
    const int g = toolkit_.GetInteger(dialog_, ProcessedList, 1);
    if (g < 1 || g > elements_) {
        return;
    }
    const model::ElementRecord& row = store_.ElementWorkTable[g];
    toolkit_.SetText(dialog_, FromTo,
                     model::IntegerText(row.GroupFrom) + "  " + model::IntegerText(row.GroupTo));
    toolkit_.SetText(dialog_, AreaField, model::RealDisplayText(row.Area));
    toolkit_.SetText(dialog_, ForceField, model::RealDisplayText(row.InitialAxialForce));
}

const ui::BilingualText* ElementGroupsDialog::RangeError(const Group& group) const {
    if (group.From <= 0 || group.To <= 0 || group.From > elements_ || group.To > elements_) {
        return &WrongFromTo;
    }
    return group.From > group.To ? &FromAfterTo : nullptr;
}

void ElementGroupsDialog::OnAdd() {
    const Group group = ReadGroup(toolkit_.GetText(dialog_, FromTo));
    if (const ui::BilingualText* error = RangeError(group)) {
        ShowError(*error);
        return;
    }
    // The whole text: a number is never read from a cut of it.
    const std::optional<float> area =
        TypedReal(context_, Caption, toolkit_.GetText(dialog_, AreaField));
    if (!area) {
        return;
    }
    if (!(*area > 0)) {
        ShowError(InvalidArea);
        return;
    }
    const std::optional<float> force =
        TypedReal(context_, Caption, toolkit_.GetText(dialog_, ForceField));
    if (!force) {
        return;
    }
    if (!AddGroup(group, *area, *force)) {
        context_.Messages.Show(
            Caption,
            std::string(TooManyGroups.In(context_.LanguageCode)) + model::IntegerText(elements_),
            ui::MessageKind::Error);
    }
}

bool ElementGroupsDialog::AddGroup(const Group& group, float area, float force) {
    std::string item = GroupItem(group);
    int g = 0;
    if (const auto found = positions_.find(item); found != positions_.end()) {
        g = found->second;
    } else if (GroupCount() >= elements_) {
        return false;
    } else {
        g = GroupCount() + 1;
        store_.ElementGroupCount = g;
        positions_.emplace(item, g);
    }
    model::ElementRecord& row = store_.ElementWorkTable[g];
    row.GroupFrom = group.From;
    row.GroupTo = group.To;
    row.Area = area;
    row.InitialAxialForce = force;
    if (pasted_) {
        pasted_->push_back(g);
    } else {
        toolkit_.SetText(dialog_, ProcessedList, item, g);
    }
    saved_.MarkChanged();
    return true;
}

// A row is From, To, the area and the initial axial force (0 when the row ends before it),
// through the checks of ADD.
void ElementGroupsDialog::OnPasteTable() {
    constexpr exchange::ValueKind Kinds[] = {exchange::ValueKind::Integer,
                                             exchange::ValueKind::Integer,
                                             exchange::ValueKind::Real, exchange::ValueKind::Real};
    pasted_.emplace();
    PasteTable(context_, Caption, {Kinds, 3}, [this](const exchange::TableRow& row) {
        const Group group{static_cast<int>(row.Values[0]), static_cast<int>(row.Values[1])};
        const auto area = static_cast<float>(row.Values[2]);
        return RangeError(group) == nullptr && area > 0 &&
               AddGroup(group, area, static_cast<float>(row.Values[3]));
    });
    // Each group the paste changed is listed once, however many rows named it.
    std::vector<int> changed = std::move(*pasted_);
    pasted_.reset();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const int g : changed) {
        const model::ElementRecord& row = store_.ElementWorkTable[g];
        toolkit_.SetText(dialog_, ProcessedList, GroupItem({row.GroupFrom, row.GroupTo}), g);
    }
}

// The groups in the order of the list, their reals as the fields show them.
void ElementGroupsDialog::OnCopyTable() {
    exchange::RowWriter table("From\tTo\tArea\tForce");
    for (int g = 1; g <= GroupCount(); ++g) {
        const model::ElementRecord& row = store_.ElementWorkTable[g];
        table.Value(row.GroupFrom).Value(row.GroupTo).Value(row.Area).Value(row.InitialAxialForce);
        table.EndRow();
    }
    context_.Clip.SetText(table.Text());
}

void ElementGroupsDialog::OnRemove() {
    const int count = GroupCount();
    if (count == 0) {
        return;
    }
    const int selected = toolkit_.GetInteger(dialog_, ProcessedList, 1);
    // Nothing selected removes the first group, an empty slot the last.
    const int removed = selected < 1 ? 1 : std::min(selected, count);
    for (int p = removed; p < count; ++p) {
        CopyGroupFields(store_.ElementWorkTable[p + 1], store_.ElementWorkTable[p]);
        toolkit_.SetText(dialog_, ProcessedList, toolkit_.GetText(dialog_, ProcessedList, p + 1),
                         p);
    }
    CopyGroupFields(model::ElementRecord{}, store_.ElementWorkTable[count]);
    toolkit_.SetText(dialog_, ProcessedList, "", count);
    store_.ElementGroupCount = count - 1;
    IndexUnsavedItems();
    saved_.MarkChanged();
}

void ElementGroupsDialog::OnSave() {
    const int count = GroupCount();
    // The row after the last group ends the list of groups in the committed table; the rows of
    // groups removed since the last save are cleared too, or they would come back with the next
    // opening in slots that are empty.
    const int lastCleared = std::min(std::max(count + 1, committedCount_), elements_);
    for (int row = count + 1; row <= lastCleared; ++row) {
        CopyGroupFields(model::ElementRecord{}, store_.ElementTable[row]);
    }
    if (count != committedCount_) {
        committedCount_ = count;
        store_.ProblemChanged = true;
    }
    for (int g = 1; g <= count; ++g) {
        const model::ElementRecord& working = store_.ElementWorkTable[g];
        model::ElementRecord& committed = store_.ElementTable[g];
        if (!SameGroupFields(working, committed)) {
            CopyGroupFields(working, committed);
            store_.ProblemChanged = true;
        }
        std::string item = toolkit_.GetText(dialog_, ProcessedList, g);
        if (item.find('+') == std::string::npos) {
            item.erase(item.find_last_not_of(' ') + 1);
            toolkit_.SetText(dialog_, ProcessedList, item + std::string(SavedMark), g);
        }
    }
    positions_.clear();
    saved_.MarkSaved();
}

}  // namespace

void OpenElementGroupsDialog(const DialogContext& context) {
    ElementGroupsDialog(context).Open();
}

}  // namespace quillon::dialogs
