#include "app/available_memory.h"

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

std::string Contents(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    const std::size_t at = meminfo.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> kibibytes = NumberAt(meminfo.substr(at + key.size()));
    if (!kibibytes || *kibibytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
        return std::nullopt;
    }
    return *kibibytes * 1024;
}

std::optional<std::uint64_t> RoomUnderLimit(std::string_view limit, std::string_view usage) {
    const std::optional<std::uint64_t> most = NumberAt(limit);
    const std::optional<std::uint64_t> used = NumberAt(usage);
    if (!most || !used) {
        return std::nullopt;
    }
    return *most > *used ? *most - *used : 0;
}

std::uint64_t AvailableMemory() {
    std::uint64_t available = std::numeric_limits<std::uint64_t>::max();
    const auto take = [&available](std::optional<std::uint64_t> room) {
        if (room) {
            available = std::min(available, *room);
        }
    };
    take(MemAvailableOf(Contents("/proc/meminfo")));
    take(RoomUnderLimit(Contents("/sys/fs/cgroup/memory.max"),
                        Contents("/sys/fs/cgroup/memory.current")));
    take(RoomUnderLimit(Contents("/sys/fs/cgroup/memory/memory.limit_in_bytes"),
                        Contents("/sys/fs/cgroup/memory/memory.usage_in_bytes")));
    return available;
}

bool FitsInMemory(std::uint64_t bytes, std::uint64_t available) {
    return bytes <= available - available / ReserveShare;
}

}  // namespace quillon::app
