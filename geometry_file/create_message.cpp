/*
 * Builds the message that reports a Geometry File write: the created-file or write-error text in
 * the chosen language and the file's name, plus a warning for a written file with sections in
 * error.
 */
#include <string>

#include "geometry_file/text_fields.h"
#include "geometry_file/writer.h"

namespace quillon::geometry_file {

std::string CreateMessage(Language language, std::string_view fileName, bool written,
                          bool sectionsInError) {
    const FileTexts& texts = TextsIn(language);
    std::string message(written ? texts.CreatedFile : texts.WriteError);
    message += FileNameText(fileName);
    if (written && sectionsInError) {
        message += texts.ErrorsWarning;
    }
    return message;
}

}  // namespace quillon::geometry_file
