#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>

// The game's pictures, from the application's resources.
namespace pictures {

// The picture for a device pixel ratio: the double-size one on scaled
// screens when it exists. Null when the picture is missing. Loading decodes
// the file: keep the result.
QPixmap load(const QString& name, qreal device_pixel_ratio);

// Starts decoding the pictures of the first frame on another thread, while
// the windows are being built.
void start_loading(qreal device_pixel_ratio);

QPixmap background(qreal device_pixel_ratio);   // 424 x 488, both windows
QPixmap title(qreal device_pixel_ratio);        // 442 x 351, over the playfield; an uncompressed
                                                // bitmap, quick to load at start

// Plain colours in place of pictures that are missing.
inline const QColor background_fallback{0x9c, 0xc4, 0x8a};
inline const QColor title_fallback{0x2e, 0x5e, 0x2a};

QIcon window_icon();

}   // namespace pictures
