#include "qt/playfield_widget.h"

#include <QPainter>

#include "qt/fonts.h"
#include "qt/pictures.h"
#include "qt/twips.h"
#include "state/form1.h"

namespace {

QColor color_of(Rgb c) { return QColor(c.r, c.g, c.b); }

// A one-pixel frame drawn inside the box, as the toolkit's shapes draw theirs.
void paint_outline(QPainter& p, const QRectF& r, const QColor& color) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), color);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), color);
}

}  // namespace

PlayfieldWidget::PlayfieldWidget(const Form1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("Playfield"));
    setAccessibleName(QStringLiteral("Playfield"));
    setFixedSize(qRound(twips::to_px(main_window::client_width)), qRound(twips::to_px(main_window::client_height)));
    // Everything is painted on every update; nothing below shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update_description();
}

void PlayfieldWidget::update_description() {
    const auto& c = form_.controls;
    QString text = QStringLiteral("Score %1, level %2")
                       .arg(QString::fromStdString(c.score2lbl.caption), QString::fromStdString(c.levellbl2.caption));
    if (c.Label1.visible && !c.Label1.caption.empty()) {
        text += QStringLiteral(". ") + QString::fromStdString(c.Label1.caption).replace('\r', ' ');
    }
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

void PlayfieldWidget::load_pictures() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == pictures_ratio_) return;
    pictures_ratio_ = ratio;
    background_ = pictures::background(ratio);
    title_ = pictures::title(ratio);
}

void PlayfieldWidget::paint_label(QPainter& p, const Label& label) {
    if (!label.visible || label.caption.empty()) return;
    // A carriage return starts a new line, as in the toolkit's labels.
    QString text = QString::fromStdString(label.caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    p.setFont(fonts::font_for(label.font));
    p.setPen(color_of(label.color));
    const int align = (label.align == Align::center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    p.drawText(twips::rect_px(label), align | Qt::TextWordWrap, text);
}

void PlayfieldWidget::paint_image(QPainter& p, const Image& image) {
    if (!image.visible || image.picture != Picture::title) return;
    const QRectF r = twips::rect_px(image);
    if (title_.isNull()) {
        p.fillRect(r, pictures::title_fallback);
    } else {
        // Stretched to the image's box.
        p.drawPixmap(r, title_, QRectF(title_.rect()));
    }
}

void PlayfieldWidget::paintEvent(QPaintEvent*) {
    load_pictures();
    const auto& c = form_.controls;
    QPainter p(this);
    p.setClipRect(rect());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The form's picture, unscaled from the top-left corner.
    if (background_.isNull()) {
        p.fillRect(rect(), pictures::background_fallback);
    } else {
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(QPointF(0, 0), background_);
    }

    // The segments: a higher index lies in front of a lower one.
    const QColor outline = color_of(main_window::window_text);
    const QColor fill = color_of(main_window::segment_fill);
    for (const Segment& s : c.snake) {
        if (!s.loaded || !s.visible) continue;
        const QRectF r = twips::rect_px(s);
        p.fillRect(r, outline);
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    }

    paint_image(p, c.BACKGROUND);

    paint_label(p, c.score1lbl);
    if (c.Line1.visible) {
        const double y = twips::to_px(c.Line1.y1);
        const double x1 = twips::to_px(c.Line1.x1), x2 = twips::to_px(c.Line1.x2);
        p.fillRect(QRectF(x1, y, x2 - x1, 1), outline);
    }
    paint_label(p, c.levellbl1);
    paint_image(p, c.take_image);   // hidden, and outside the window anyway
    paint_label(p, c.Label1);
    paint_label(p, c.score2lbl);
    paint_label(p, c.levellbl2);
    if (c.Shape1.visible) paint_outline(p, twips::rect_px(c.Shape1), outline);

    // The food is a window of its own and always in front.
    if (c.point1.visible) p.fillRect(twips::rect_px(c.point1), color_of(c.point1.fill));
}
