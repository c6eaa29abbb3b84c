/*
 * Turns typed text into reals for dialog fields, showing an error box under the dialog's caption
 * whenever the text is refused. The single-field check is shared by the other two functions. The
 * keystroke variant first lets an unfinished exponent pass silently, and the three-field reader
 * calls the check field by field.
 */
#include "dialogs/typed_real.h"

#include <string>

#include "dialogs/common_texts.h"
#include "geometry_file/text_fields.h"
#include "model/number_text.h"

namespace quillon::dialogs {

std::optional<float> TypedReal(const DialogContext& context, std::string_view caption,
                               std::string_view text) {
    const std::optional<float> value = model::TextToReal(text);
    if (!value) {
        // A field read at its full width comes padded; the message names the text as used.
        context.Messages.Show(caption,
                              std::string(InvalidNumber.In(context.LanguageCode)) +
                                  std::string(geometry_file::TrimmedText(text)),
                              ui::MessageKind::Error);
    }
    return value;
}

std::optional<float> TypedRealSoFar(const DialogContext& context, std::string_view caption,
                                    std::string_view text) {
    if (model::IsUnfinishedReal(text)) {
        return std::nullopt;
    }
    return TypedReal(context, caption, text);
}

std::optional<std::array<float, 3>> TypedReals(const DialogContext& context,
                                               std::string_view caption, const ui::Dialog& dialog,
                                               std::span<const int> fields) {
    std::array<float, 3> values{};
    // Fields past the third are ignored, and with fewer than three fields the remaining values
    // stay 0. The first refused field ends the loop, so at most one error box is shown.
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        const std::optional<float> value =
            TypedReal(context, caption, context.Toolkit.GetText(dialog, fields[i]));
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return values;
}

}  // namespace quillon::dialogs
