#include "qt/focus_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace {
constexpr int width = 2;
}   // namespace

void focus_frame::paint(QPainter& p, const QWidget& widget, const QRect& area) {
    p.save();
    QPen pen(widget.palette().color(QPalette::Active, QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    p.restore();
}
