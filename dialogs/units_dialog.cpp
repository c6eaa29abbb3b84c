#include "dialogs/units_dialog.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/input_dialog.h"
#include "geometry_file/text_fields.h"
#include "model/unit_derivation.h"

namespace quillon::dialogs {

namespace {

using namespace units_dialog;

constexpr int BasicCount = 3;
constexpr int OfferedCount = 4;
constexpr int CustomItem = 4;
// A picked or typed unit is held to this many characters.
constexpr int PendingWidth = 20;
constexpr std::string_view NotGiven = "?";
constexpr std::string_view SavedMark = " +";

constexpr std::array<std::string_view, BasicCount> BasicNames = {"Length", "Area", "Force"};
constexpr std::array<std::array<std::string_view, OfferedCount>, BasicCount> Offered = {{
    {"m", "cm", "mm", "Custom"},
    {"m2", "cm2", "mm2", "Custom"},
    {"N", "kN", "daN", "Custom"},
}};
constexpr std::array<std::string_view, 8> AllNames = {"Length",
                                                      "Area",
                                                      "Force",
                                                      "Stress",
                                                      "Elasticity Modulus",
                                                      "Gravity Acceleration",
                                                      "Mass Density",
                                                      "Linear Deformation"};

// The eight unit texts of the store in the order of the list of all quantities.
std::array<std::string*, AllNames.size()> UnitTexts(model::ProblemStore& store) {
    model::BasicUnitTexts& basic = store.Units;
    model::DerivedUnitTexts& derived = store.DerivedUnits;
    return {&basic.Length,
            &basic.Area,
            &basic.Force,
            &derived.Stress,
            &derived.ElasticityModulus,
            &derived.GravityAcceleration,
            &derived.MassDensity,
            &derived.LinearDeformation};
}

bool InRange(int n, std::size_t count) {
    return n >= 1 && static_cast<std::size_t>(n) <= count;
}

class UnitsDialog : InputDialog {
  public:
    explicit UnitsDialog(const DialogContext& context) : InputDialog(context) {}

    void Open();

  private:
    void OnCallback(int control);
    void OnSelectQuantity();
    void OnSelectUnit();
    void OnSave();
    void ShowSelectedUnit();
    void MarkUnitsNotGiven();

    ui::Dialog dialog_;
    // The basic quantity whose units the unit list offers; 0 before one is selected.
    int quantity_ = 0;
    // The unit "SAVE Selections" stores: picked from the list or typed, without trailing blanks.
    std::string pending_;
};

void UnitsDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    for (int control = BasicQuantities; control <= SaveSelection; ++control) {
        toolkit_.SetCallback(dialog_, control,
                             [this](ui::Dialog&, int id, ui::CallbackKind) { OnCallback(id); });
    }
    toolkit_.SetInteger(dialog_, BasicQuantities, BasicCount, ui::ITEM_COUNT);
    toolkit_.SetInteger(dialog_, OfferedUnits, OfferedCount, ui::ITEM_COUNT);
    toolkit_.SetInteger(dialog_, AllQuantities, static_cast<int>(AllNames.size()), ui::ITEM_COUNT);
    toolkit_.SetInteger(dialog_, ShownUnit, 1, ui::ITEM_COUNT);
    for (int q = 1; q <= BasicCount; ++q) {
        toolkit_.SetText(dialog_, BasicQuantities, BasicNames[q - 1], q);
    }
    for (int k = 1; k <= static_cast<int>(AllNames.size()); ++k) {
        toolkit_.SetText(dialog_, AllQuantities, AllNames[k - 1], k);
    }
    toolkit_.SetLogical(dialog_, SaveSelection, false, ui::ENABLED);
    toolkit_.RunModal(dialog_);
    MarkUnitsNotGiven();
    toolkit_.ReleaseDialog(dialog_);
}

void UnitsDialog::OnCallback(int control) {
    switch (control) {
        case BasicQuantities:
            OnSelectQuantity();
            break;
        case OfferedUnits:
            OnSelectUnit();
            break;
        case CustomUnit:
            pending_ = geometry_file::TrimmedText(
                model::CutToWidth(toolkit_.GetText(dialog_, CustomUnit), PendingWidth));
            break;
        case SaveSelection:
            OnSave();
            break;
        default:
            break;
    }
    store_.DerivedUnits = model::DeriveUnits(store_.Units);
    ShowSelectedUnit();
}

// A new quantity starts a new choice: nothing is picked for it and nothing carries over from the
// quantity before.
void UnitsDialog::OnSelectQuantity() {
    toolkit_.SetLogical(dialog_, SaveSelection, false, ui::ENABLED);
    const int q = toolkit_.GetInteger(dialog_, BasicQuantities, 1);
    quantity_ = InRange(q, BasicNames.size()) ? q : 0;
    if (quantity_ != 0) {
        for (int k = 1; k <= OfferedCount; ++k) {
            toolkit_.SetText(dialog_, OfferedUnits, Offered[quantity_ - 1][k - 1], k);
        }
    }
    toolkit_.SetInteger(dialog_, OfferedUnits, 0, ui::SELECTION);
    toolkit_.SetText(dialog_, CustomUnit, "");
    toolkit_.SetText(dialog_, CustomLabel, "Custom");
    toolkit_.SetLogical(dialog_, CustomLabel, true, ui::ENABLED);
    pending_.clear();
}

// The pending unit is the offered unit itself, never the item's text, which a " +" may mark.
void UnitsDialog::OnSelectUnit() {
    const int k = toolkit_.GetInteger(dialog_, OfferedUnits, 1);
    if (quantity_ == 0 || !InRange(k, OfferedCount)) {
        return;
    }
    const bool custom = k == CustomItem;
    if (!custom) {
        pending_ = Offered[quantity_ - 1][k - 1];
    }
    toolkit_.SetText(dialog_, CustomLabel, custom ? "Input Custom" : "Custom");
    toolkit_.SetLogical(dialog_, CustomLabel, custom, ui::ENABLED);
    toolkit_.SetLogical(dialog_, SaveSelection, true, ui::ENABLED);
}

void UnitsDialog::OnSave() {
    if (quantity_ == 0) {
        return;
    }
    // A unit read with trailing blanks is written as the same unit.
    std::string& unit = *UnitTexts(store_)[quantity_ - 1];
    if (geometry_file::TrimmedText(unit) != pending_) {
        unit = pending_;
        store_.ProblemChanged = true;
    }
    const int k = toolkit_.GetInteger(dialog_, OfferedUnits, 1);
    if (InRange(k, OfferedCount)) {
        toolkit_.SetText(dialog_, OfferedUnits, pending_ + std::string(SavedMark), k);
    }
}

// The unit of the quantity selected in the list of all units, as it is after the callback.
void UnitsDialog::ShowSelectedUnit() {
    const int k = toolkit_.GetInteger(dialog_, AllQuantities, 1);
    if (InRange(k, AllNames.size())) {
        toolkit_.SetText(dialog_, ShownUnit, *UnitTexts(store_)[k - 1], 1);
    }
}

// Derived units, once built, follow the basic ones, so a basic unit that becomes "?" here has
// them built again; derived units never built become "?" themselves.
void UnitsDialog::MarkUnitsNotGiven() {
    const auto texts = UnitTexts(store_);
    const auto derived = std::span(texts).subspan(BasicCount);
    auto empty = [](const std::string* text) { return geometry_file::TrimmedText(*text).empty(); };
    const bool built = !std::all_of(derived.begin(), derived.end(), empty);
    bool marked = false;
    for (std::string* text : std::span(texts).first(BasicCount)) {
        if (empty(text)) {
            *text = NotGiven;
            marked = true;
        }
    }
    if (marked && built) {
        store_.DerivedUnits = model::DeriveUnits(store_.Units);
    }
    for (std::string* text : derived) {
        if (empty(text)) {
            *text = NotGiven;
        }
    }
}

}  // namespace

void OpenUnitsDialog(const DialogContext& context) {
    UnitsDialog(context).Open();
}

}  // namespace quillon::dialogs
