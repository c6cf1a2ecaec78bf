#include "qt/focus_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace {
constexpr int ring = 2;   // each ring's width in pixels
}   // namespace

void focus_frame::paint(QPainter& p, const QWidget& widget, const QRect& area, Ground ground) {
    // On a filled control two rings, as the menus' highlight is a fill with
    // its own text colour on it: the highlight outside, its text colour
    // inside. The highlight alone hardly stands out on a control of a like
    // darkness (the green name box); the inner ring does there, the outer
    // one on the light picture and the grey button. Round the link the
    // inner ring would cover its letters.
    const QPalette& palette = widget.palette();
    p.save();
    p.setBrush(Qt::NoBrush);
    auto draw_ring = [&](int inside, QPalette::ColorRole role) {
        QPen pen(palette.color(QPalette::Active, role), ring);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const qreal in = inside * ring + ring / 2.0;
        p.drawRect(QRectF(area).adjusted(in, in, -in, -in));
    };
    draw_ring(0, QPalette::Highlight);
    if (ground == Ground::filled) draw_ring(1, QPalette::HighlightedText);
    p.restore();
}
