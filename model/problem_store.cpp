#include "model/problem_store.h"

namespace quillon::model {

std::string CutToWidth(std::string_view text, int width) {
    if (width <= 0) {
        return {};
    }
    return std::string(text.substr(0, static_cast<std::size_t>(width)));
}

}  // namespace quillon::model
