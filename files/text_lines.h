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

// The lines of a text file, read where they lie: only where each line ends is kept, found piece
// by piece, and a line's bytes are read when asked for. So a file of any size shows its first
// lines at once, in memory that grows with its count of lines, not its bytes. A line ends with
// LF or CR LF; a last line without a line end counts once the end of the file was found.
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
    std::size_t Count() const { return ends_.size(); }
    // The longest line found so far, in bytes without its line end.
    std::size_t Longest() const { return longest_; }

    // Up to `count` bytes of line `line` (from 0) from its byte `from`, without its line end.
    // Shorter, or empty, when the file has shrunk since the line was found; empty past the
    // lines found.
    std::string Line(std::size_t line, std::size_t from, std::size_t count) const;

    // The text between two places in lines found, in either order, each line end as one LF.
    // Nothing when it would take more than `limit` bytes, before any of it is read.
    std::optional<std::string> Text(Place from, Place to, std::size_t limit) const;

  private:
    explicit TextLines(Descriptor file) : file_(std::move(file)) {}
    std::uint64_t StartOf(std::size_t line) const { return line == 0 ? 0 : ends_[line - 1] + 1; }
    std::uint64_t OffsetOf(Place place) const;
    bool EndsWithLf(std::size_t line) const { return ends_[line] < searched_; }
    void Found(std::uint64_t end);

    Descriptor file_;
    // Where each line found ends: its LF, or the end of the file for a last line without one.
    std::vector<std::uint64_t> ends_;
    std::uint64_t searched_ = 0;
    std::size_t longest_ = 0;
    bool allFound_ = false;
};

}  // namespace quillon::files
