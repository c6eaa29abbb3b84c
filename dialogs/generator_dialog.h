#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The number a field of a generator's dialog holds, by the rule of typed integers.
using TypedInteger = std::function<int(int field)>;

// Runs the dialog of a generator: fields of numbers, DONE and Cancel. DONE hands the fields to
// `generate`, which gives how many items it made, or nothing once it has said why it made none;
// then the dialog stays open. After a count, `made` and the count are said under the caption and
// the dialog closes.
void RunGeneratorDialog(
    const DialogContext& context, int templateId, std::string_view caption,
    const ui::BilingualText& made,
    const std::function<std::optional<int>(const TypedInteger& typed)>& generate);

}  // namespace quillon::dialogs
