#pragma once
#include <QFont>

#include "windows/controls.h"

namespace fonts {

// Registers the fonts that ship with the game. Call once, after the
// application object exists.
void load();

// The Qt font for a font of the design. The design's fonts are replaced by
// bundled look-alikes, and sizes are fixed in pixels (points at 96 dpi), so
// text measures the same on every system.
QFont font_for(const FontSpec& spec);

// The family that stands in for a family the design names.
QString family_for(const std::string& design_family);

}  // namespace fonts
