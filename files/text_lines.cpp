#include "files/text_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/regular_file.h"

namespace quillon::files {
namespace {

constexpr std::size_t PieceSize = 1 << 16;

// Reads at most size bytes at offset: how many (0 at the end or on a failed read, which ends the
// file as far as a viewer is concerned).
std::size_t ReadAt(const Descriptor& file, std::uint64_t offset, char* into, std::size_t size) {
    for (;;) {
        const ssize_t count = pread(file.Get(), into, size, static_cast<off_t>(offset));
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}

}  // namespace

std::optional<TextLines> TextLines::Open(const std::filesystem::path& path) {
    Descriptor file = OpenRegularFile(path, Access::Read);
    if (!file) {
        return std::nullopt;
    }
    return TextLines(std::move(file));
}

void TextLines::Found(std::uint64_t end) {
    const std::uint64_t start = StartOf(ends_.size());
    longest_ = std::max(longest_, static_cast<std::size_t>(end - start));
    ends_.push_back(end);
}

bool TextLines::FindMore(std::size_t bytes) {
    std::vector<char> piece(std::min(bytes, PieceSize));
    while (!allFound_ && bytes > 0) {
        const std::size_t count =
            ReadAt(file_, searched_, piece.data(), std::min(bytes, piece.size()));
        if (count == 0) {
            if (searched_ > StartOf(ends_.size())) {
                Found(searched_);
            }
            allFound_ = true;
            break;
        }
        for (const char* at = piece.data();
             const char* lineEnd = static_cast<const char*>(
                 std::memchr(at, '\n', static_cast<std::size_t>(piece.data() + count - at)));
             at = lineEnd + 1) {
            Found(searched_ + static_cast<std::uint64_t>(lineEnd - piece.data()));
        }
        searched_ += count;
        bytes -= count;
    }
    return !allFound_;
}

std::string TextLines::Line(std::size_t line, std::size_t from, std::size_t count) const {
    if (line >= ends_.size()) {
        return {};
    }
    const std::uint64_t start = StartOf(line);
    const std::uint64_t end = ends_[line];
    const std::uint64_t length = end - start;
    if (from >= length) {
        return {};
    }
    std::string text(std::min<std::uint64_t>(count, length - from), '\0');
    text.resize(ReadAt(file_, start + from, text.data(), text.size()));
    // The CR of a CR LF line end is no part of the line.
    if (EndsWithLf(line) && from + text.size() == length && !text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}

std::uint64_t TextLines::OffsetOf(Place place) const {
    if (place.Line >= ends_.size()) {
        return ends_.empty() ? 0 : ends_.back() + (EndsWithLf(ends_.size() - 1) ? 1 : 0);
    }
    const std::uint64_t start = StartOf(place.Line);
    return start + std::min<std::uint64_t>(place.Column, ends_[place.Line] - start);
}

std::optional<std::string> TextLines::Text(Place from, Place to, std::size_t limit) const {
    if (to < from) {
        std::swap(from, to);
    }
    const std::uint64_t start = OffsetOf(from);
    const std::uint64_t end = OffsetOf(to);
    if (end - start > limit) {
        return std::nullopt;
    }
    std::string text(end - start, '\0');
    std::size_t read = 0;
    while (read < text.size()) {
        const std::size_t count =
            ReadAt(file_, start + read, text.data() + read, text.size() - read);
        if (count == 0) {
            break;
        }
        read += count;
    }
    text.resize(read);
    // A CR LF line end becomes one LF; a text that stops between the CR and the LF of its last
    // line leaves the CR out as well.
    const bool stopsAfterCr =
        to.Line < ends_.size() && EndsWithLf(to.Line) && start + text.size() == ends_[to.Line];
    std::string::size_type kept = 0;
    for (std::string::size_type at = 0; at < text.size(); ++at) {
        const bool lineEndCr =
            text[at] == '\r' && (at + 1 < text.size() ? text[at + 1] == '\n' : stopsAfterCr);
        if (!lineEndCr) {
            text[kept++] = text[at];
        }
    }
    text.resize(kept);
    return text;
}

}  // namespace quillon::files
