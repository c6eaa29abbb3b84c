#pragma once

#include <QApplication>

namespace quillon::bench {

// The one Qt application of the bench, made on first use and run without a display.
QApplication& Application();

}  // namespace quillon::bench
