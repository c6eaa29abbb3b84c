/*
 * Renders a drawing into memory and returns all of its bytes, or nothing when Render reports
 * failure.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

// The bytes the renderer hands on, whole; nothing when it fails.
inline std::optional<std::string> Rendered(const Drawing& drawing, const Orientation& orientation,
                                           PictureFormat format, int width, int height) {
    QtPictureRenderer renderer;
    std::string bytes;
    // The sink appends each piece in order and returns true so that the renderer goes on; bytes
    // gathered before a failure are dropped with the string.
    if (!renderer.Render(drawing, orientation, format, width, height,
                         [&bytes](std::string_view piece) {
                             bytes.append(piece);
                             return true;
                         })) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quillon::ui::qt
