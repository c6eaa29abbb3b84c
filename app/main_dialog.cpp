#include "app/main_dialog.h"

#include "app/language.h"

namespace quillon::app {

namespace {

using namespace main_dialog;

void FillList(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int control,
              std::initializer_list<std::string_view> items) {
    toolkit.SetInteger(dialog, control, static_cast<int>(items.size()), ui::ITEM_COUNT);
    int item = 1;
    for (std::string_view text : items) {
        toolkit.SetText(dialog, control, text, item++);
    }
}

void ChangeLanguage(ApplicationContext& context, ui::Dialog& dialog) {
    int item = context.Toolkit.GetInteger(dialog, Language, ui::SELECTION);
    context.LanguageCode = std::string(item == 1 ? EnglishLanguage : RomanianLanguage);
}

}  // namespace

int RunMainDialog(ApplicationContext& context) {
    const ui::DialogToolkit& toolkit = context.Toolkit;
    model::GeneralData& general = context.Store.General;
    ui::Dialog dialog;
    toolkit.InitDialog(TemplateId, dialog);
    toolkit.SetCallback(dialog, TemplateId, ui::CommonInitCallback(context.Images));
    toolkit.SetCallback(dialog, Language, [&context](ui::Dialog& d, int, ui::CallbackKind) {
        ChangeLanguage(context, d);
    });

    for (int button : {Restraints, ElasticSupports, Coord, Topo, Elem, Mat, View, Create}) {
        toolkit.SetLogical(dialog, button, false, ui::ENABLED);
    }
    FillList(toolkit, dialog, DofPerNode, {"2", "3"});
    FillList(toolkit, dialog, TopologyInput, {"Incident Elements", "End Nodes"});
    toolkit.SetInteger(dialog, TopologyInput, 1, ui::SELECTION);
    toolkit.SetText(dialog, LoadedFile, "None");
    toolkit.SetText(dialog, FileName, general.GeometryFileName, ui::DEFAULT,
                    model::GeometryFileNameWidth);
    toolkit.SetText(dialog, ProblemTitle, general.ProblemTitle, ui::DEFAULT,
                    model::ProblemTitleWidth);
    FillList(toolkit, dialog, Language, {EnglishLanguage, RomanianLanguage});
    const char first = context.LanguageCode.empty() ? ' ' : context.LanguageCode.front();
    toolkit.SetInteger(dialog, Language, first == 'E' || first == 'e' ? 1 : 2, ui::SELECTION);
    toolkit.SetLogical(dialog, NewLoad, false);
    context.Store.FileCreated = false;

    int result = toolkit.RunModal(dialog);
    toolkit.ReleaseDialog(dialog);
    return result;
}

}  // namespace quillon::app
