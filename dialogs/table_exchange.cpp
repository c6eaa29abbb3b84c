/*
 * Puts paste and copy items on a list's menu and carries out a paste. The clipboard text is read
 * row by row in the given shape, and each readable row is offered to the caller's take function.
 * The outcome is shown in the context's language: an information box with the count when every row
 * was taken, otherwise an error box that also gives the total and the lines not taken, joined into
 * runs.
 */
#include "dialogs/table_exchange.h"

#include <string>
#include <vector>

#include "dialogs/common_texts.h"
#include "model/number_runs.h"
#include "model/number_text.h"

namespace quillon::dialogs {

namespace {

constexpr ui::BilingualText RowsPasted{"Rows Pasted: ", "Randuri lipite: "};
constexpr ui::BilingualText RowsOf{" of ", " din "};
constexpr ui::BilingualText NotTaken{"\nNot Taken: ", "\nNepreluate: "};

}  // namespace

void AddTableMenu(const DialogContext& context, ui::Dialog& dialog, int list,
                  std::function<void()> paste, std::function<void()> copy) {
    context.Toolkit.AddMenuItem(
        dialog, list, PasteTableItem,
        [paste = std::move(paste)](ui::Dialog&, int, ui::CallbackKind) { paste(); },
        ui::MenuKey::Paste);
    context.Toolkit.AddMenuItem(
        dialog, list, CopyTableItem,
        [copy = std::move(copy)](ui::Dialog&, int, ui::CallbackKind) { copy(); },
        ui::MenuKey::Copy);
}

void PasteTable(const DialogContext& context, std::string_view caption, exchange::RowShape shape,
                const std::function<bool(const exchange::TableRow& row)>& take) {
    const std::string text = context.Clip.Text();
    exchange::RowReader reader(text, shape);
    exchange::TableRow row;
    int rows = 0;
    int taken = 0;
    std::vector<int> notTaken;
    while (reader.Next(row)) {
        ++rows;
        if (row.Readable && take(row)) {
            ++taken;
        } else {
            notTaken.push_back(row.Line);
        }
    }
    const std::string_view language = context.LanguageCode;
    std::string message = std::string(RowsPasted.In(language)) + model::IntegerText(taken);
    if (notTaken.empty()) {
        context.Messages.Show(caption, message, ui::MessageKind::Information);
        return;
    }
    message += std::string(RowsOf.In(language)) + model::IntegerText(rows) +
               std::string(NotTaken.In(language)) +
               model::NumberRunsText(notTaken, LineRunJoiner.In(language), MostLineRunsNamed);
    context.Messages.Show(caption, message, ui::MessageKind::Error);
}

}  // namespace quillon::dialogs
