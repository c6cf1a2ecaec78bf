#pragma once
#include <Qt>

#include "forms/controls.h"

// How a label of the design lays its text out: from the top, wrapped at
// word breaks, aligned as designed. "Left" is the side a line starts on, so
// in a right-to-left language a left-aligned label aligns right.
inline Qt::Alignment label_alignment(Align align, Qt::LayoutDirection direction) {
    Qt::Alignment h = Qt::AlignHCenter;
    if (align == Align::left) h = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignAbsolute | Qt::AlignTop;
}

inline int text_flags(Align align, Qt::LayoutDirection direction) {
    return static_cast<int>(label_alignment(align, direction)) | Qt::TextWordWrap;
}
