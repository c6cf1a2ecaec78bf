#pragma once
#include <QRect>
#include <QRectF>

#include "forms/controls.h"

// The model measures in twips; the views paint in logical pixels at 15 twips
// per pixel, whatever the screen's scale, so the layout is the same everywhere.
namespace twips {

inline constexpr double per_pixel = 15.0;

inline double to_px(float t) { return static_cast<double>(t) / per_pixel; }

inline QRectF rect_px(const Box& b) { return {to_px(b.left), to_px(b.top), to_px(b.width), to_px(b.height)}; }

// For child widgets, which sit on whole logical pixels.
inline QRect widget_rect(const Box& b) { return rect_px(b).toAlignedRect(); }

// A box as it lies in a window turned for a right-to-left language: as far
// from the right edge of a client area this wide as it was from the left.
inline QRectF mirrored(const QRectF& r, float client_width) {
    return {to_px(client_width) - r.right(), r.top(), r.width(), r.height()};
}

}   // namespace twips
