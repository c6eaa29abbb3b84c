#pragma once

#include <functional>
#include <string_view>

#include "dialogs/dialog_context.h"
#include "exchange/row_reader.h"

namespace quillon::dialogs {

// The menu items of a list that takes and gives tables, which also the paste and copy keys pick
// while the list has the focus.
inline constexpr std::string_view PasteTableItem = "Paste Table";
inline constexpr std::string_view CopyTableItem = "Copy Table";

// Puts the two items on the list's menu.
void AddTableMenu(const DialogContext& context, ui::Dialog& dialog, int list,
                  std::function<void()> paste, std::function<void()> copy);

// Reads the clipboard's table row by row and hands each readable row to `take`, which applies
// the checks of ADD and tells whether it took the row; then says under the caption how many
// rows were taken and which lines were not.
void PasteTable(const DialogContext& context, std::string_view caption, exchange::RowShape shape,
                const std::function<bool(const exchange::TableRow& row)>& take);

}  // namespace quillon::dialogs
