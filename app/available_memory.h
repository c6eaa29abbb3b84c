#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillon::app {

// The bytes this process may still allocate without running the machine or its control group
// out of memory, or going past its own address-space limit, as the system reports them now; the
// largest value when the system says nothing.
std::uint64_t AvailableMemory();

// The "MemAvailable" figure of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo);

// Room left under an address-space limit of this many bytes, for a process whose
// /proc/self/status text says how much of its address space is in use ("VmSize"); the whole
// limit when the text does not say.
std::uint64_t RoomUnderAddressSpaceLimit(std::uint64_t limit, std::string_view status);

// Room left under a control group's limit, from the texts of its limit and usage files ("max"
// when there is no limit).
std::optional<std::uint64_t> RoomUnderLimit(std::string_view limit, std::string_view usage);

// Whether tables of this many bytes fit, leaving some room for everything else the run needs.
bool FitsInMemory(std::uint64_t bytes, std::uint64_t available);

}  // namespace quillon::app
