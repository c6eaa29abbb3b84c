#include <string>

#include "geometry_file/text_fields.h"
#include "geometry_file/writer.h"

namespace quillon::geometry_file {
namespace {

// The longest message the message box is given.
constexpr int CreateMessageWidth = 259;

}  // namespace

std::string CreateMessage(Language language, std::string_view fileName, bool written,
                          bool sectionsInError) {
    const FileTexts& texts = TextsIn(language);
    std::string message(written ? texts.CreatedFile : texts.WriteError);
    message += FileNameText(fileName);
    if (written && sectionsInError) {
        message += texts.ErrorsWarning;
    }
    return model::CutToWidth(message, CreateMessageWidth);
}

}  // namespace quillon::geometry_file
