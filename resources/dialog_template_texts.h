#pragma once

#include <span>
#include <string_view>

namespace quillon::resources {

// The texts of every dialog template the program carries.
std::span<const std::string_view> DialogTemplateTexts();

}  // namespace quillon::resources
