#pragma once

#include <string_view>

namespace quillon::bench {

// A memory figure of this process from /proc/self/status, in bytes: "VmRSS" what is resident
// now, "VmHWM" the peak resident since the process started or its peak was last reset. 0 when
// the field is missing.
double ProcessMemoryBytes(std::string_view field);

}  // namespace quillon::bench
