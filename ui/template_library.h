#pragma once

#include <map>
#include <span>
#include <string_view>

#include "ui/dialog_template.h"

namespace quillon::ui {

// The dialog layouts a program knows, by template id.
class TemplateLibrary {
  public:
    // Parses every text; throws std::invalid_argument on a malformed one or a repeated id.
    explicit TemplateLibrary(std::span<const std::string_view> templateTexts);

    const DialogTemplate* Find(int templateId) const;

  private:
    std::map<int, DialogTemplate> templates_;
};

}  // namespace quillon::ui
