/*
 * Reads /proc/self/status line by line, returning the kilobyte figure after "field:" in bytes, or
 * 0 if no line matches.
 */
#include "bench/process_memory.h"

#include <fstream>
#include <string>

namespace quillon::bench {

double ProcessMemoryBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon check stops a field from matching a longer name it begins.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // "VmRSS: 2048 kB" gives 2048 × 1024 = 2097152 bytes.
            return std::stod(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

}  // namespace quillon::bench
