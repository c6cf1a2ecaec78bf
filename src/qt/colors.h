#pragma once
#include <QColor>

#include "forms/controls.h"

// A colour of the control model as Qt paints it.
inline QColor color_of(Rgb c) { return QColor(c.r, c.g, c.b); }
