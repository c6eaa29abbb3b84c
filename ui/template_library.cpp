/*
 * Parses each template text once, at construction, and keeps it by its id. Find returns a pointer
 * into that map, or null for an unknown id.
 */
#include "ui/template_library.h"

#include <stdexcept>
#include <string>

namespace quillon::ui {

TemplateLibrary::TemplateLibrary(std::span<const std::string_view> templateTexts) {
    for (std::string_view text : templateTexts) {
        DialogTemplate parsed = ParseDialogTemplate(text);
        // The id is read before parsed is moved into the map, so the error can still name it.
        int id = parsed.Id;
        if (!templates_.emplace(id, std::move(parsed)).second) {
            throw std::invalid_argument("template " + std::to_string(id) + " is given twice");
        }
    }
}

const DialogTemplate* TemplateLibrary::Find(int templateId) const {
    auto found = templates_.find(templateId);
    return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace quillon::ui
