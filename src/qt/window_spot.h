#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// What a window is placed among, in the screen's coordinates, frames
// included.
struct Surroundings {
    QRect anchor;   // the window it goes next to
    QRect avoid;    // what it should not cover
    QRect room;     // the screen's free area
};

// Where a window of size `whole` (frame included) goes so that it hides
// nothing the player needs, always wholly inside the room when it fits
// there. In this order: to the anchor's right, to its left (at its top),
// below it, above it (at its left), the first that lies clear of the
// anchor; where none does, wherever in the room it covers least of what
// to avoid. Returns the window's top-left corner, frame included.
QPoint spot_near(const Surroundings& around, QSize whole);

// The frame a window manager puts round a shown window's client area
// (nothing without one).
QMargins frame_margins(const QWidget& window);
