#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quillon::geometry_file {

// The lines of a text that arrives in pieces, as a file is read: one buffer of fixed size,
// refilled as the lines are taken, so a file of any size is read in one pass and in that much
// memory; it grows only for a line longer than itself. Lines end in LF or CR LF; the last
// line needs no end.
class LineReader {
  public:
    // Fills at most `size` bytes at `into`; returns how many, 0 at the end. Nothing when the read
    // failed.
    using Supplier = std::function<std::optional<std::size_t>(char* into, std::size_t size)>;

    explicit LineReader(Supplier supply) : supply_(std::move(supply)) {}

    // The next line without its line end, valid until the next call; nothing at the end of the
    // text or when a read failed.
    std::optional<std::string_view> Next();
    // The number of the line Next returned last, from 1.
    int Number() const { return number_; }
    // A read of the text failed (as opposed to the text ending).
    bool Failed() const { return failed_; }

  private:
    bool Refill();

    Supplier supply_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0;  // where the next line begins in the buffer
    std::size_t end_ = 0;    // the end of what the buffer holds
    bool ended_ = false;
    bool failed_ = false;
    int number_ = 0;
};

// A supplier over a text held whole, for texts already in memory.
LineReader::Supplier TextSupplier(std::string_view text);

}  // namespace quillon::geometry_file
