/*
 * Estimates how many bytes the process may still allocate by reading the kernel's memory texts and
 * keeping the smallest room any of them reports, then tests a size against that estimate with an
 * eighth held back. The readers take text rather than paths, so AvailableMemory only gathers the
 * texts and each source that says nothing leaves the estimate unchanged.
 */
#include "app/available_memory.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace quillon::app {

namespace {

// An eighth of what is free stays for the dialogs, their lists and the file texts.
constexpr std::uint64_t ReserveShare = 8;

// Skips leading blanks and tabs and reads the decimal digits after them, ignoring anything that
// follows, so "512 kB" gives 512; "max", an empty text or a figure too large for 64 bits gives
// nothing.
std::optional<std::uint64_t> NumberAt(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// A missing or unreadable file gives an empty text, which the parsers then treat as saying
// nothing.
std::string Contents(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The figure of a "Key: N kB" line of a /proc text, in bytes.
std::optional<std::uint64_t> KibibyteFigure(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> kibibytes = NumberAt(text.substr(at + key.size()));
    // A count above max/1024 would wrap when multiplied, so it is dropped; "MemAvailable: 2048 kB"
    // gives 2048 * 1024 = 2097152.
    if (!kibibytes || *kibibytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
        return std::nullopt;
    }
    return *kibibytes * 1024;
}

}  // namespace

std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo) {
    return KibibyteFigure(meminfo, "MemAvailable:");
}

std::uint64_t RoomUnderAddressSpaceLimit(std::uint64_t limit, std::string_view status) {
    // Without a VmSize line the use counts as 0, so the whole limit is room; a use above the limit
    // gives 0 rather than wrapping.
    const std::uint64_t used = KibibyteFigure(status, "VmSize:").value_or(0);
    return limit > used ? limit - used : 0;
}

std::optional<std::uint64_t> RoomUnderLimit(std::string_view limit, std::string_view usage) {
    const std::optional<std::uint64_t> most = NumberAt(limit);
    const std::optional<std::uint64_t> used = NumberAt(usage);
    if (!most || !used) {
        return std::nullopt;
    }
    // A limit of "1073741824" with a usage of "805306368" leaves 268435456; a limit of "max" does
    // not parse, so that source drops out.
    return *most > *used ? *most - *used : 0;
}

std::uint64_t AvailableMemory() {
    // Starts at the largest value so that only the sources that report a figure can lower it.
    std::uint64_t available = std::numeric_limits<std::uint64_t>::max();
    const auto take = [&available](std::optional<std::uint64_t> room) {
        if (room) {
            available = std::min(available, *room);
        }
    };
    take(MemAvailableOf(Contents("/proc/meminfo")));
    // These two pairs are the unified control-group files and the older memory controller's files;
    // on a system with only one layout the other reads empty and gives nothing.
    take(RoomUnderLimit(Contents("/sys/fs/cgroup/memory.max"),
                        Contents("/sys/fs/cgroup/memory.current")));
    take(RoomUnderLimit(Contents("/sys/fs/cgroup/memory/memory.limit_in_bytes"),
                        Contents("/sys/fs/cgroup/memory/memory.usage_in_bytes")));
    // Under an address-space limit an allocation fails long before the machine runs short.
    rlimit addressSpace{};
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY) {
        take(RoomUnderAddressSpaceLimit(addressSpace.rlim_cur, Contents("/proc/self/status")));
    }
    return available;
}

bool FitsInMemory(std::uint64_t bytes, std::uint64_t available) {
    // Keeps an eighth back by integer division: with 800 MiB available, up to 700 MiB fits; with 7
    // bytes available the eighth rounds to 0 and all 7 may be used.
    return bytes <= available - available / ReserveShare;
}

}  // namespace quillon::app
