#include "files/text_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
    const bool endsWithLf = end < searched_;
    if (endsWithLf && from + text.size() == length && !text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}

}  // namespace quillon::files
