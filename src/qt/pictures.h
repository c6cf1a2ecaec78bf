#pragma once
#include <QColor>
#include <QIcon>
#include <QImage>

// The game's pictures, from the application's resources.
namespace pictures {

// The picture for a device pixel ratio: the double-size one on scaled
// screens when it exists. Null when the picture is missing. Nothing is
// decoded or copied: the image is the program's own bytes.
QImage load(const QString& name, qreal device_pixel_ratio);

QImage background(qreal device_pixel_ratio);   // 424 x 488, both windows
QImage title(qreal device_pixel_ratio);        // 442 x 351, over the playfield
// The title picture already stretched to its box's pixels at a scale of 1
// or 2 (297 x 281, 594 x 562), as the painter would stretch it: the first
// frame copies it instead of scaling. Null at any other scale.
QImage title_fitted(qreal device_pixel_ratio);

// Plain colours in place of pictures that are missing.
inline const QColor background_fallback{0x9c, 0xc4, 0x8a};
inline const QColor title_fallback{0x2e, 0x5e, 0x2a};

QIcon window_icon();

}   // namespace pictures
