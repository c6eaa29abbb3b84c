#include "files/text_lines.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/regular_file.h"

namespace quillon::files {
namespace {

constexpr std::size_t PieceSize = 1 << 16;

// A line start is kept every so many lines, and wherever the last one kept lies this many bytes
// back or more: a line is then found again from its mark in one read of at most that much.
constexpr std::uint64_t MarkEvery = 64;
constexpr std::size_t MarkReach = 4096;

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

void TextLines::FoundLf(std::uint64_t at) {
    longest_ = std::max(longest_, static_cast<std::size_t>(at - foundEnd_));
    ++count_;
    lastEnd_ = at;
    foundEnd_ = at + 1;
    const Mark& last = marks_.back();
    if (count_ - last.Line >= MarkEvery || foundEnd_ - last.Start >= MarkReach) {
        marks_.push_back({count_, foundEnd_});
    }
}

bool TextLines::FindMore(std::size_t bytes) {
    std::vector<char> piece(std::min(bytes, PieceSize));
    while (!allFound_ && bytes > 0) {
        const std::size_t count =
            ReadAt(file_, searched_, piece.data(), std::min(bytes, piece.size()));
        if (count == 0) {
            if (searched_ > foundEnd_) {
                longest_ = std::max(longest_, static_cast<std::size_t>(searched_ - foundEnd_));
                ++count_;
                lastEnd_ = searched_;
                foundEnd_ = searched_;
            }
            allFound_ = true;
            break;
        }
        for (const char* at = piece.data();
             const char* lineEnd = static_cast<const char*>(
                 std::memchr(at, '\n', static_cast<std::size_t>(piece.data() + count - at)));
             at = lineEnd + 1) {
            FoundLf(searched_ + static_cast<std::uint64_t>(lineEnd - piece.data()));
        }
        searched_ += count;
        bytes -= count;
    }
    return !allFound_;
}

TextLines::Span TextLines::Locate(std::size_t line) const {
    const auto next =
        std::upper_bound(marks_.begin(), marks_.end(), line,
                         [](std::uint64_t number, const Mark& mark) { return number < mark.Line; });
    const Mark& mark = *std::prev(next);
    // Every line end between the mark and the next lies in the bytes read here.
    const std::uint64_t bound = next != marks_.end() ? next->Start : foundEnd_;
    std::array<char, MarkReach> bytes{};
    const std::size_t count = ReadAt(file_, mark.Start, bytes.data(),
                                     std::min<std::uint64_t>(MarkReach, bound - mark.Start));
    // A line end missing from where it was found means the file changed since: the lines from
    // there on lie at the end of what was read, empty.
    const auto lfFrom = [&](std::size_t at) {
        const void* lf = std::memchr(bytes.data() + at, '\n', count - at);
        return lf == nullptr
                   ? count
                   : static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
    };
    std::size_t at = 0;
    for (std::uint64_t skipped = mark.Line; skipped < line && at < count; ++skipped) {
        at = std::min(lfFrom(at) + 1, count);
    }
    Span span{mark.Start + at, 0, true};
    if (line + 1 == count_) {
        span.End = lastEnd_;
        span.EndsWithLf = lastEnd_ < searched_;
    } else if (next != marks_.end() && next->Line == line + 1) {
        span.End = next->Start - 1;
    } else {
        const std::size_t end = lfFrom(at);
        span.End = mark.Start + end;
        span.EndsWithLf = end < count;
    }
    span.End = std::max(span.End, span.Start);
    return span;
}

std::string TextLines::Line(std::size_t line, std::size_t from, std::size_t count) const {
    if (line >= count_) {
        return {};
    }
    const Span span = Locate(line);
    const std::uint64_t length = span.End - span.Start;
    if (from >= length) {
        return {};
    }
    std::string text(std::min<std::uint64_t>(count, length - from), '\0');
    text.resize(ReadAt(file_, span.Start + from, text.data(), text.size()));
    // The CR of a CR LF line end is no part of the line.
    if (span.EndsWithLf && from + text.size() == length && !text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}

std::uint64_t TextLines::OffsetOf(Place place) const {
    if (place.Line >= count_) {
        return foundEnd_;
    }
    const Span span = Locate(place.Line);
    return span.Start + std::min<std::uint64_t>(place.Column, span.End - span.Start);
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
    bool stopsAfterCr = false;
    if (to.Line < count_) {
        const Span last = Locate(to.Line);
        stopsAfterCr = last.EndsWithLf && start + text.size() == last.End;
    }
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
