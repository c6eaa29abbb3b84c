#include "app/available_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace quillon::app {
namespace {

TEST(AvailableMemory, ReadsTheFiguresTheSystemReports) {
    const char* meminfo =
        "MemTotal:       24589716 kB\n"
        "MemFree:         1200000 kB\n"
        "MemAvailable:   20000000 kB\n";
    EXPECT_EQ(MemAvailableOf(meminfo), 20000000ull * 1024);
    EXPECT_EQ(MemAvailableOf("MemTotal: 100 kB\n"), std::nullopt);
    EXPECT_EQ(MemAvailableOf("MemAvailable: lots\n"), std::nullopt);
    EXPECT_EQ(MemAvailableOf("MemAvailable: 99999999999999999999 kB\n"), std::nullopt);

    EXPECT_EQ(RoomUnderLimit("4294967296\n", "1073741824\n"), 3221225472ull);
    EXPECT_EQ(RoomUnderLimit("1000\n", "2000\n"), 0u);  // over the limit already
    EXPECT_EQ(RoomUnderLimit("max\n", "1073741824\n"), std::nullopt);
    EXPECT_EQ(RoomUnderLimit("", ""), std::nullopt);  // no such control group files

    const char* status =
        "Name:\tquillon\n"
        "VmPeak:\t  900000 kB\n"
        "VmSize:\t  262144 kB\n"
        "VmRSS:\t   10000 kB\n";
    EXPECT_EQ(RoomUnderAddressSpaceLimit(1ull << 30, status), 768ull << 20);
    EXPECT_EQ(RoomUnderAddressSpaceLimit(256ull << 20, status), 0u);  // all of it in use
    EXPECT_EQ(RoomUnderAddressSpaceLimit(1ull << 30, "Name:\tquillon\n"), 1ull << 30);
}

std::optional<std::uint64_t> MemAvailableNow() {
    std::ifstream file("/proc/meminfo");
    const std::string meminfo{std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>()};
    return MemAvailableOf(meminfo);
}

// What the machine says it has free bounds the answer (a control group or an address-space limit
// may leave less); with nothing read, the answer would be the largest value. The figure moves
// between reads, so it is read before and after, with room for the machine's other work.
TEST(AvailableMemory, IsAtMostWhatTheMachineReportsFree) {
    const std::optional<std::uint64_t> before = MemAvailableNow();
    const std::uint64_t available = AvailableMemory();
    const std::optional<std::uint64_t> after = MemAvailableNow();
    ASSERT_TRUE(before && after) << "/proc/meminfo gives no MemAvailable figure";
    const std::uint64_t most = std::max(*before, *after);
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, most + most / 4);
}

TEST(AvailableMemory, TablesFitWhileSomeRoomIsLeft) {
    const std::uint64_t gib = 1ull << 30;
    EXPECT_TRUE(FitsInMemory(0, 0));
    EXPECT_TRUE(FitsInMemory(2 * gib, 4 * gib));
    EXPECT_TRUE(FitsInMemory(7 * gib, 8 * gib));
    EXPECT_FALSE(FitsInMemory(8 * gib, 8 * gib));
    EXPECT_FALSE(FitsInMemory(80 * gib, 20 * gib));
}

}  // namespace
}  // namespace quillon::app
