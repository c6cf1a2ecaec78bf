#pragma once
#include <QFont>
#include <QString>

#include "forms/controls.h"

namespace fonts {

// Registers every font that ships with the game at once. Not needed for
// font_for, which registers each face when it is first asked for; call after
// the application object exists.
void load();

// The Qt font for a font of the design. The design's fonts are replaced by
// bundled look-alikes, and sizes are fixed in pixels (points at 96 dpi), so
// text measures the same on every system.
QFont font_for(const FontSpec& design);

// The same for a given text: the design's face where it has every letter
// of the text; else the bundled sans serif, so a word is never set in two
// faces letter by letter (Comic Neue has no Cyrillic, no Turkish ğ). Letters
// that neither has (Arabic, Japanese, Chinese) come from the system's fonts.
QFont font_for(const FontSpec& design, const QString& text);

// How much lower than the font's own the first line of a text stands,
// where letters come from a system font with a taller ascent (Japanese in
// the bundled sans serif): a label moves its text up by this, so that it
// shares its baseline with the labels beside it. 0 for most texts.
qreal fallback_drop(const QFont& font, const QString& text);

// The family that stands in for a family the design names.
QString family_for(const std::string& design_family);

}   // namespace fonts
