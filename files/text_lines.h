#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/descriptor.h"

namespace quillon::files {

// The lines of a text file, read where they lie: found piece by piece, and a line's bytes are read
// when asked for. So a file of any size shows its first lines at once. Only the start of every
// 64th line, and of a line more than a few KB past the last one kept, is kept; a line between is
// found again from there, in a read of those few KB. So the index costs a fraction of the file's
// bytes, whether the file has a few long lines or a great many empty ones. A line ends with LF or
// CR LF; a last line without a line end counts once the end of the file was found.
class TextLines {
  public:
    // A place between two bytes of a line (both from 0); a column past the line's end stands for
    // its end, and any place on the line after the last found for the end of the lines found.
    struct Place {
        std::size_t Line = 0;
        std::size_t Column = 0;
        auto operator<=>(const Place&) const = default;
    };

    // Nothing when the path names no regular file.
    static std::optional<TextLines> Open(const std::filesystem::path& path);

    // Looks for line ends in up to `bytes` more of the file; true while more remains.
    bool FindMore(std::size_t bytes);
    bool AllFound() const { return allFound_; }
    // The lines found so far.
    std::size_t Count() const { return count_; }
    // The longest line found so far, in bytes without its line end.
    std::size_t Longest() const { return longest_; }
    // The memory the index of the lines found holds, in bytes.
    std::size_t IndexBytes() const { return marks_.capacity() * sizeof(Mark); }

    // Up to `count` bytes of line `line` (from 0) from its byte `from`, without its line end.
    // Shorter, or empty, when the file has shrunk since the line was found; empty past the
    // lines found.
    std::string Line(std::size_t line, std::size_t from, std::size_t count) const;

    // The text between two places in lines found, in either order, each line end as one LF.
    // Nothing when it would take more than `limit` bytes, before any of it is read.
    std::optional<std::string> Text(Place from, Place to, std::size_t limit) const;

  private:
    // Where a line starts, by its number.
    struct Mark {
        std::uint64_t Line;
        std::uint64_t Start;
    };
    // Where a line lies: from its first byte to its LF, or to the end of the file for a last line
    // without one.
    struct Span {
        std::uint64_t Start;
        std::uint64_t End;
        bool EndsWithLf;
    };

    explicit TextLines(Descriptor file) : file_(std::move(file)) {}
    Span Locate(std::size_t line) const;
    std::uint64_t OffsetOf(Place place) const;
    void FoundLf(std::uint64_t at);

    Descriptor file_;
    // The first is line 0; the last may be the line after the last found.
    std::vector<Mark> marks_{Mark{0, 0}};
    std::size_t count_ = 0;
    // Where the last line found ends, and where the lines found end with their line ends.
    std::uint64_t lastEnd_ = 0;
    std::uint64_t foundEnd_ = 0;
    std::uint64_t searched_ = 0;
    std::size_t longest_ = 0;
    bool allFound_ = false;
};

}  // namespace quillon::files
