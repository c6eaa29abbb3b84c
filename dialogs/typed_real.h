#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The real a person typed, by the typed-real rule. Nothing when no float holds it, after an
// error box under the dialog's caption that names the text: the caller then stores nothing.
std::optional<float> TypedReal(const DialogContext& context, std::string_view caption,
                               std::string_view text);

// The reals typed in up to three fields, each read from its first `width` characters; nothing
// as soon as one is refused, so that a caller stores all of them or none.
std::optional<std::array<float, 3>> TypedReals(const DialogContext& context,
                                               std::string_view caption, const ui::Dialog& dialog,
                                               std::span<const int> fields, std::size_t width);

}  // namespace quillon::dialogs
