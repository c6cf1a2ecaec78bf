#pragma once
#include <optional>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a second window's client area goes so that it lies beside a first
// window, clear of it: to its right, or else to its left, at the same
// height, inside the room the screen offers. `first_frame` is the first
// window with its frame; `frame` is what a window manager puts round a
// client area (nothing without one). Nothing when neither side has room.
std::optional<QPoint> spot_beside(const QRect& first_frame, QSize client, const QMargins& frame, const QRect& room);
