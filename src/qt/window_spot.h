#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Where a window goes so that it hides nothing the player needs: near an
// `anchor` window, clear of a part of the screen to `avoid`, always wholly
// inside `room` (the screen's free area) when it fits there. All in the
// screen's coordinates, frames included.
//
// In this order: to the anchor's right, to its left (at its top), below
// it, above it (at its left), the first that lies clear of the anchor.
// Where none does, wherever in the room it covers least of `avoid`.
// Returns the window's top-left corner, frame included.
QPoint spot_near(const QRect& anchor, QSize whole, const QRect& room, const QRect& avoid);

// The frame a window manager puts round a shown window's client area
// (nothing without one).
QMargins frame_margins(const QWidget& window);
