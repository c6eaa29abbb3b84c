/*
 * Decides whether a free-format read has used up its text: only blanks and commas may remain, and
 * no value may have failed.
 */
#include "geometry_file/free_format.h"

namespace quillon::geometry_file {

bool FreeFormatRead::Exhausted() const {
    if (failed_) {
        return false;
    }
    for (std::size_t i = position_; i < text_.size(); ++i) {
        if (!IsBlank(text_[i]) && text_[i] != ',') {
            return false;
        }
    }
    return true;
}

}  // namespace quillon::geometry_file
