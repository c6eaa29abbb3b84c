#include "geometry_file/line_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quillon::geometry_file {

namespace {

constexpr std::size_t ChunkSize = 1 << 16;

// A line ended by CR LF reads like one ended by LF.
std::string_view WithoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

bool LineReader::Refill() {
    if (ended_) {
        return false;
    }
    // What is left of the last line moves to the front, so the buffer only grows for a line
    // longer than it.
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + ChunkSize);
    const std::optional<std::size_t> got = supply_(buffer_.data() + kept, ChunkSize);
    buffer_.resize(kept + got.value_or(0));
    if (!got || *got == 0) {
        ended_ = true;
        failed_ = !got;
        return false;
    }
    return true;
}

std::optional<std::string_view> LineReader::Next() {
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            std::string_view line(buffer_.data() + start_, end - start_);
            start_ = end + 1;
            ++number_;
            return WithoutCarriageReturn(line);
        }
        searched = buffer_.size() - start_;
        if (!Refill()) {
            if (failed_ || start_ == buffer_.size()) {
                return std::nullopt;
            }
            // The last line, without a line end.
            std::string_view line(buffer_.data() + start_, buffer_.size() - start_);
            start_ = buffer_.size();
            ++number_;
            return WithoutCarriageReturn(line);
        }
    }
}

LineReader::Supplier TextSupplier(std::string_view text) {
    auto rest = std::make_shared<std::string_view>(text);
    return [rest](char* into, std::size_t size) -> std::optional<std::size_t> {
        const std::size_t count = std::min(size, rest->size());
        std::memcpy(into, rest->data(), count);
        rest->remove_prefix(count);
        return count;
    };
}

}  // namespace quillon::geometry_file
