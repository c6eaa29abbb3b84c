#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "geometry_file/line_reader.h"

namespace quillon::geometry_file {

// The text handed over in pieces of the given size at most, as reads of a file may come.
inline LineReader::Supplier InPieces(std::string_view text, std::size_t piece) {
    auto rest = std::make_shared<std::string_view>(text);
    return [rest, piece](char* into, std::size_t size) -> std::optional<std::size_t> {
        const std::size_t count = std::min({size, piece, rest->size()});
        std::memcpy(into, rest->data(), count);
        rest->remove_prefix(count);
        return count;
    };
}

}  // namespace quillon::geometry_file
