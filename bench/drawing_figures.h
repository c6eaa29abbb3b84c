#pragma once

#include <string_view>

namespace quillon::bench {

// The argument that makes the benchmark program the child whose peak memory Save Picture of a
// drawing is.
inline constexpr std::string_view SaveDrawingMemoryChildArgument = "--save-drawing-memory-of";

// The child: LOADs the file headless, then saves the structure as a drawing as Save Picture does,
// and prints its peak resident bytes and its peak after the LOAD alone. The exit status of the
// program.
int SaveDrawingMemoryChild(const char* file);

}  // namespace quillon::bench
