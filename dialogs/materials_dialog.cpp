/*
 * Edits materials in the working material table and commits them to the material table. Open fills
 * the lists and copies each committed material over its working record. After that, every
 * control's callback goes through OnControl: list clicks refill the fields, field edits write
 * straight into the selected working record, ADD checks the record and marks the processed list,
 * and SAVE copies materials 1 up to the highest one added back to the committed table. After list
 * clicks and slope edits, the stress-strain plot is redrawn from the working record.
 */
#include "dialogs/materials_dialog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/input_dialog.h"
#include "dialogs/list_items.h"
#include "dialogs/saved_changes.h"
#include "dialogs/stress_strain_plot.h"
#include "dialogs/typed_real.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

namespace {

using model::MaterialRecord;

using namespace materials_dialog;

using Slopes = std::array<float, model::SlopeCount>;

// A slope field and the values of a material it edits.
struct SlopeField {
    int Control;
    // A pointer to one slope array of a record, so a single handler serves all four fields. Index
    // s - 1 picks the selected slope.
    Slopes MaterialRecord::*Values;
    // Compression fields are not refilled for material 1, and its compression values are not
    // committed.
    bool Compression;
};

// Open registers each of these controls, and OnControl's default case finds the field by its id.
constexpr SlopeField SlopeFields[] = {
    {TensionModulusField, &MaterialRecord::TensionModulus, false},
    {TensionSigmaField, &MaterialRecord::TensionSigma, false},
    {CompressionModulusField, &MaterialRecord::CompressionModulus, true},
    {CompressionSigmaField, &MaterialRecord::CompressionSigma, true},
};

// The caption for every message this dialog shows.
constexpr std::string_view Caption = "Materials Message";
// The maximum element index is read from at most this many characters of its field; a typed
// real is read whole.
constexpr std::size_t IndexFieldWidth = 100;

constexpr ui::BilingualText NoMaterialSelected{"No Material Index is Selected",
                                               "Nu s-a selectat nici un indice de material"};
// Followed by the number of elements.
constexpr ui::BilingualText ElementIndexOutOfRange{
    " Element Index must be in the range 1 - ",
    " Indicele de element trebuie sa fie in plaja 1 - "};
constexpr ui::BilingualText NoSlopeSelected{" No slope has been selected",
                                            " Nu s-a selectat nici o panta"};
constexpr ui::BilingualText MaterialIncomplete{
    "Cannot Add: Elasticity Modulus1 or Sigma1 NOT COMPLETED or INVALID",
    "Nu pot adauga: Modulul de elasticitate sau Sigma1 NECOMPLETATE sau INVALIDE"};

// Material 1 has tension slopes only, so only the others show and commit compression values.
bool HasCompression(int material) {
    return material >= 2;
}

class MaterialsDialog : InputDialog {
  public:
    explicit MaterialsDialog(const DialogContext& context)
        : InputDialog(context),
          materials_(std::min({model::MaterialCount, store_.MaterialTable.size(),
                               store_.MaterialWorkTable.size()})) {}

    void Open();

  private:
    void Fill();
    void OnControl(int control);
    void OnSelectMaterial();
    void OnSelectSlope();
    void OnMaxElementIndex();
    void OnMassDensity();
    void OnSlopeValue(const SlopeField& field);
    void OnAdd();
    void OnSave();
    // Draws the law of the selected material, its selected slope standing out.
    void Redraw();
    // The item selected in a list of the materials or slopes; 0 when there is none.
    int Selected(int list, int count) const;
    // The working record of the selected material; none, after saying so, when no material is
    // selected.
    MaterialRecord* SelectedMaterial();
    std::string FieldText(int control) const { return toolkit_.GetText(dialog_, control); }

    // The materials both tables hold; nothing beyond them is read or written.
    const int materials_;
    ui::Dialog dialog_;
    SavedChanges saved_;
};

void MaterialsDialog::Open() {
    toolkit_.InitDialog(TemplateId, dialog_);
    toolkit_.SetCallback(dialog_, TemplateId, ui::CommonInitCallback(context_.Images));
    // One lambda serves every control, and OnControl tells them apart by id.
    auto onControl = [this](ui::Dialog&, int id, ui::CallbackKind) { OnControl(id); };
    for (int control :
         {MaterialList, SlopeList, MaxElementIndexField, MassDensityField, Add, Save}) {
        toolkit_.SetCallback(dialog_, control, onControl);
    }
    for (const SlopeField& field : SlopeFields) {
        toolkit_.SetCallback(dialog_, field.Control, onControl);
    }
    Fill();
    saved_.RunModal(context_, dialog_, Caption);
    toolkit_.ReleaseDialog(dialog_);
}

void MaterialsDialog::Fill() {
    // The lists always offer MaterialCount materials and SlopeCount slopes, even when materials_
    // is smaller. Selected treats items past materials_ as no selection.
    ListNumbers(toolkit_, dialog_, MaterialList, model::MaterialCount);
    ListNumbers(toolkit_, dialog_, SlopeList, model::SlopeCount);
    // Edits left unsaved by an earlier opening are dropped.
    for (int m = 1; m <= materials_; ++m) {
        store_.MaterialWorkTable[m] = store_.MaterialTable[m];
    }
    // The processed list gets one item per material: its number when the copied record is
    // complete, otherwise "-". Items past materials_ always read "-".
    toolkit_.SetInteger(dialog_, ProcessedList, model::MaterialCount, ui::ITEM_COUNT);
    for (int m = 1; m <= model::MaterialCount; ++m) {
        const bool complete =
            m <= materials_ && model::MaterialComplete(store_.MaterialWorkTable[m]);
        toolkit_.SetText(dialog_, ProcessedList, complete ? model::IntegerText(m) : "-", m);
    }
    toolkit_.SetText(dialog_, MassDensityUnit, store_.DerivedUnits.MassDensity, ui::TITLE);
    toolkit_.SetText(dialog_, TensionUnit, store_.DerivedUnits.ElasticityModulus, ui::TITLE);
    toolkit_.SetText(dialog_, CompressionUnit, store_.DerivedUnits.ElasticityModulus, ui::TITLE);
    // The first drawing uses whatever material is selected at this point, or a default record when
    // none is.
    Redraw();
}

void MaterialsDialog::OnControl(int control) {
    switch (control) {
        case MaterialList:
            OnSelectMaterial();
            break;
        case SlopeList:
            OnSelectSlope();
            break;
        case MaxElementIndexField:
            OnMaxElementIndex();
            // Field edits, ADD and SAVE return without redrawing. Only list clicks and slope edits
            // reach the Redraw below.
            return;
        case MassDensityField:
            OnMassDensity();
            return;
        case Add:
            OnAdd();
            return;
        case Save:
            OnSave();
            return;
        default:
            // Any other id is looked up among the slope fields. An id matching none of them
            // changes nothing but still redraws.
            for (const SlopeField& field : SlopeFields) {
                if (field.Control == control) {
                    OnSlopeValue(field);
                }
            }
            break;
    }
    Redraw();
}

void MaterialsDialog::Redraw() {
    const int m = Selected(MaterialList, materials_);
    // With no material selected, a default-constructed record is drawn and the compression flag is
    // false, since HasCompression(0) is false.
    const MaterialRecord shown = m == 0 ? MaterialRecord{} : store_.MaterialWorkTable[m];
    toolkit_.SetDrawing(dialog_, Plot,
                        std::make_shared<const ui::Drawing>(StressStrainPlot(
                            shown, HasCompression(m), Selected(SlopeList, model::SlopeCount))));
}

int MaterialsDialog::Selected(int list, int count) const {
    const int item = toolkit_.GetInteger(dialog_, list, 1);
    // Anything outside 1..count, including a listed material past materials_, counts as no
    // selection.
    return item >= 1 && item <= count ? item : 0;
}

MaterialRecord* MaterialsDialog::SelectedMaterial() {
    const int m = Selected(MaterialList, materials_);
    if (m == 0) {
        context_.Show(Caption, NoMaterialSelected, ui::MessageKind::Error);
        return nullptr;
    }
    // This points into the working table, and handlers write through it at once, so a typed value
    // is held before ADD is pressed.
    return &store_.MaterialWorkTable[m];
}

void MaterialsDialog::OnSelectMaterial() {
    const int m = Selected(MaterialList, materials_);
    if (m == 0) {
        return;
    }
    const MaterialRecord& material = store_.MaterialWorkTable[m];
    // Only the index and density fields are refilled here. The slope fields wait for a slope
    // click.
    toolkit_.SetText(dialog_, MaxElementIndexField, model::IntegerText(material.MaxElementIndex));
    toolkit_.SetText(dialog_, MassDensityField, model::RealDisplayText(material.MassDensity));
}

void MaterialsDialog::OnSelectSlope() {
    const MaterialRecord* material = SelectedMaterial();
    const int s = Selected(SlopeList, model::SlopeCount);
    if (material == nullptr || s == 0) {
        return;
    }
    // For material 1 the compression fields are not rewritten and keep whatever text they already
    // had.
    const bool compression = HasCompression(Selected(MaterialList, materials_));
    for (const SlopeField& field : SlopeFields) {
        if (!field.Compression || compression) {
            toolkit_.SetText(dialog_, field.Control,
                             model::RealDisplayText((material->*field.Values)[s - 1]));
        }
    }
}

void MaterialsDialog::OnMaxElementIndex() {
    MaterialRecord* material = SelectedMaterial();
    if (material == nullptr) {
        return;
    }
    const int elements = store_.General.ElementCount;
    // Only the first IndexFieldWidth characters of the field are read.
    const std::int64_t value = model::TextToInteger(
        toolkit_.GetText(dialog_, MaxElementIndexField, ui::DEFAULT, IndexFieldWidth));
    // A value outside 1..ElementCount, for example 0 or ElementCount + 1, leaves the record
    // unchanged, is reported with the range, and clears the field.
    if (value >= 1 && value <= elements) {
        material->MaxElementIndex = static_cast<int>(value);
        return;
    }
    const std::string text = std::string(ElementIndexOutOfRange.In(context_.LanguageCode)) +
                             model::IntegerText(elements);
    context_.Messages.Show(Caption, text, ui::MessageKind::Error);
    toolkit_.SetText(dialog_, MaxElementIndexField, "");
}

void MaterialsDialog::OnMassDensity() {
    MaterialRecord* material = SelectedMaterial();
    if (material == nullptr) {
        return;
    }
    // The density is stored only when TypedRealSoFar returns a value; otherwise the record keeps
    // its old density.
    if (const std::optional<float> value =
            TypedRealSoFar(context_, Caption, FieldText(MassDensityField))) {
        material->MassDensity = *value;
    }
}

void MaterialsDialog::OnSlopeValue(const SlopeField& field) {
    MaterialRecord* material = SelectedMaterial();
    if (material == nullptr) {
        return;
    }
    const int s = Selected(SlopeList, model::SlopeCount);
    // A slope value needs both a material and a slope. s is 1-based, so s - 1 indexes the array.
    if (s == 0) {
        context_.Show(Caption, NoSlopeSelected, ui::MessageKind::Error);
        return;
    }
    if (const std::optional<float> value =
            TypedRealSoFar(context_, Caption, FieldText(field.Control))) {
        (material->*field.Values)[s - 1] = *value;
    }
}

void MaterialsDialog::OnAdd() {
    const MaterialRecord* material = SelectedMaterial();
    if (material == nullptr) {
        return;
    }
    // An incomplete record is refused here, but its typed values stay in the working table. SAVE
    // still commits it when its number is at or below MaterialMark.
    if (!model::MaterialComplete(*material)) {
        context_.Show(Caption, MaterialIncomplete, ui::MessageKind::Error);
        return;
    }
    const int m = Selected(MaterialList, materials_);
    // " +" marks a material added again at or below the highest one added so far.
    const std::string item = model::IntegerText(m) + (m > store_.MaterialMark ? "" : " +");
    // For example, with MaterialMark 3, adding material 2 shows "2 +", while adding 5 shows "5"
    // and raises the mark to 5.
    toolkit_.SetText(dialog_, ProcessedList, item, m);
    saved_.MarkChanged();
    // The mark only rises, and SAVE commits every material up to it.
    store_.MaterialMark = std::max(store_.MaterialMark, m);
}

void MaterialsDialog::OnSave() {
    // Clamping to 0..materials_ keeps the loop within the materials both tables hold, even when
    // the mark is higher.
    const int last = std::clamp(store_.MaterialMark, 0, materials_);
    for (int m = 1; m <= last; ++m) {
        MaterialRecord committed = store_.MaterialWorkTable[m];
        // Material 1 keeps its committed compression values, whatever compression values its
        // working record holds.
        if (!HasCompression(m)) {
            committed.CompressionModulus = store_.MaterialTable[m].CompressionModulus;
            committed.CompressionSigma = store_.MaterialTable[m].CompressionSigma;
        }
        // ProblemChanged is set only when a record actually differs, so saving unchanged materials
        // leaves it as it was.
        if (committed != store_.MaterialTable[m]) {
            store_.MaterialTable[m] = committed;
            store_.ProblemChanged = true;
        }
    }
    // The dialog is marked saved even when no record differed.
    saved_.MarkSaved();
}

}  // namespace

// The temporary dialog object lives for the whole modal run inside Open, which the callbacks'
// captured `this` relies on.
void OpenMaterialsDialog(const DialogContext& context) {
    MaterialsDialog(context).Open();
}

}  // namespace quillon::dialogs
