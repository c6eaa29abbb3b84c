#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The real a person typed, by the typed-real rule (model/number_text.h). Nothing when the rule
// refuses the text, after an error box under the dialog's caption that names the text: the
// caller then stores nothing.
std::optional<float> TypedReal(const DialogContext& context, std::string_view caption,
                               std::string_view text);

// The same for a field that stores its value at every keystroke: while the exponent of a number
// is still being typed, nothing and no message, so the value of the keystroke before stays.
std::optional<float> TypedRealSoFar(const DialogContext& context, std::string_view caption,
                                    std::string_view text);

// The reals typed in up to three fields, each read whole; nothing as soon as one is refused, so
// that a caller stores all of them or none.
std::optional<std::array<float, 3>> TypedReals(const DialogContext& context,
                                               std::string_view caption, const ui::Dialog& dialog,
                                               std::span<const int> fields);

}  // namespace quillon::dialogs
