#pragma once

#include <string_view>

namespace quillon::bench {

// The argument that makes the benchmark program the child whose peak memory checking is.
inline constexpr std::string_view CheckMemoryChildArgument = "--check-memory-of";

// The child: reads the file and lists its gaps as quillon-check does, then prints its peak
// resident bytes and the bytes of its tables. The exit status of the program.
int CheckMemoryChild(const char* file);

}  // namespace quillon::bench
