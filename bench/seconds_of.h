#pragma once

#include <chrono>
#include <functional>

namespace quillon::bench {

// How long the work takes on the wall clock, in seconds.
inline double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace quillon::bench
