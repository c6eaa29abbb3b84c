#pragma once

// The properties the fuzz targets check, one function per target. The fuzz entry points and the
// regression test that replays every input a fuzzer ever found call the same functions.

#include <optional>
#include <string>
#include <string_view>

namespace quillon::fuzz {

// The first property that did not hold, in words; nothing when every one held.
using Finding = std::optional<std::string>;

// The largest counts the reader target makes tables for: large enough that a cost growing with
// the counts (a walk over all the nodes per line, say) shows as a slow input, small enough that
// both tables and the file written back from them stay within tens of megabytes, far below the
// fuzzer's memory limit. A file declaring more is refused before anything is made.
inline constexpr int ReaderNodeLimit = 100000;
inline constexpr int ReaderElementLimit = 100000;
inline constexpr int ReaderIncidentElementsLimit = 20;

// The bytes read as a Geometry File, with tables allowed only for counts within the limits above. A
// loaded store must keep its counts within those limits, size its tables as the counts say, keep
// every mark within its table and hold no real that is not finite, and name each line it passed
// over once, in order, by a number the text has; written in either language it must read back,
// passing over no line.
Finding CheckReader(std::string_view bytes);

// The bytes read by the free-format read, asking for integers only, reals only, and mixes of
// the two. The read ends either failed or exhausted, and gives nothing afterwards; the values it
// gave, written back as the file writes them, read as the same values and the same texts.
Finding CheckFreeFormatRead(std::string_view bytes);

// Every finite float whose bits the bytes hold (four at a time): its file text reads back as the
// float nearest to that text, and that float has the same file text; a normal float's text reads
// back as a normal float, not as a subnormal one that would be flushed to zero. The display text of
// every float, and the typed-real rule on the bytes as a text, give an answer; a text the file's
// real rule accepts reads as the float nearest to it.
Finding CheckNumberTexts(std::string_view bytes);

}  // namespace quillon::fuzz
