// The entry point of a libFuzzer target; the build names its check in QUILLON_FUZZ_CHECK.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const quillon::fuzz::Finding finding = quillon::fuzz::QUILLON_FUZZ_CHECK(bytes)) {
        // An abort is what libFuzzer keeps the input for.
        std::fprintf(stderr, "finding: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}
