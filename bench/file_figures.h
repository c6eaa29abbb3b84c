#pragma once

#include <string_view>

namespace quillon::bench {

// The argument that makes the benchmark program the child whose peak memory is measured.
inline constexpr std::string_view PeakMemoryChildArgument = "--peak-memory-of";

// The child: LOADs the file and opens the coordinates dialog headless, then prints its peak
// resident bytes and the bytes of its tables. The exit status of the program.
int PeakMemoryChild(const char* file);

}  // namespace quillon::bench
