/*
 * Reads the current time and splits it into local calendar fields.
 */
#include <ctime>

#include "ui/platform_services.h"

namespace quillon::ui {

LocalTime SystemClock::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts months from 0 and years from 1900.
    return LocalTime{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                     local.tm_hour, local.tm_min,     local.tm_sec};
}

}  // namespace quillon::ui
