#include "app/available_memory.h"

#include <gtest/gtest.h>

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

    // Whatever this machine has, it has some memory and says so.
    EXPECT_GT(AvailableMemory(), 0u);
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
