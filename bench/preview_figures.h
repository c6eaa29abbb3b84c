#pragma once

#include <optional>
#include <string_view>

namespace quillon::bench {

// The arguments that make the benchmark program the child whose peak memory the preview is:
// opening it, and saving its picture as PNG or as SVG.
inline constexpr std::string_view PreviewMemoryChildArgument = "--preview-memory-of";
inline constexpr std::string_view SavePngMemoryChildArgument = "--save-png-memory-of";
inline constexpr std::string_view SaveSvgMemoryChildArgument = "--save-svg-memory-of";

// The child, when the argument is one of those: LOADs the file headless, opens its preview as
// the window does (and saves its picture), then prints its peak resident bytes and the peak of
// the LOAD alone plus the drawing's bytes. The exit status of the program; nothing for another
// argument.
std::optional<int> PreviewMemoryChild(std::string_view argument, const char* file);

}  // namespace quillon::bench
