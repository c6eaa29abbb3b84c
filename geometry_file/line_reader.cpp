#include "geometry_file/line_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quillon::geometry_file {

namespace {

// Large, so that a file takes few reads; a line longer than this grows the buffer.
constexpr std::size_t ChunkSize = std::size_t{1} << 20;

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
    const std::size_t kept = end_ - start_;
    if (capacity_ - kept < ChunkSize) {
        capacity_ = std::max(2 * capacity_, kept + ChunkSize);
        std::unique_ptr<char[]> grown(new char[capacity_]);
        std::copy_n(buffer_.get() + start_, kept, grown.get());
        buffer_ = std::move(grown);
    } else {
        std::memmove(buffer_.get(), buffer_.get() + start_, kept);
    }
    start_ = 0;
    end_ = kept;
    const std::optional<std::size_t> got = supply_(buffer_.get() + end_, capacity_ - end_);
    if (!got || *got == 0) {
        ended_ = true;
        failed_ = !got;
        return false;
    }
    end_ += *got;
    return true;
}

std::optional<std::string_view> LineReader::Next() {
    std::size_t searched = start_;
    for (;;) {
        const char* const from = buffer_.get() + searched;
        if (const void* found =
                searched < end_ ? std::memchr(from, '\n', end_ - searched) : nullptr) {
            const auto end =
                static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.get());
            const std::string_view line(buffer_.get() + start_, end - start_);
            start_ = end + 1;
            ++number_;
            return WithoutCarriageReturn(line);
        }
        searched = end_ - start_;
        if (!Refill()) {
            if (failed_ || start_ == end_) {
                return std::nullopt;
            }
            // The last line, without a line end.
            const std::string_view line(buffer_.get() + start_, end_ - start_);
            start_ = end_;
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
