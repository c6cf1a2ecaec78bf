#include "qt/playfield_widget.h"

#include <algorithm>
#include <cmath>
#include <QPainter>

#include "game/main_window.h"
#include "qt/colors.h"
#include "qt/fonts.h"
#include "qt/pictures.h"
#include "qt/twips.h"

namespace {

// A one-pixel frame drawn inside the box, as the toolkit's shapes draw theirs.
void paint_outline(QPainter& p, const QRectF& r, const QColor& color) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), color);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), color);
}

// A segment: dark grey with a one-pixel outline.
void paint_segment(QPainter& p, const QRectF& r) {
    p.fillRect(r, color_of(main_window::window_text));
    p.fillRect(r.adjusted(1, 1, -1, -1), color_of(main_window::segment_fill));
}

}   // namespace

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
    const QString score = QString::fromStdString(c.score2lbl.caption);
    QString text = QStringLiteral("Score %1, level %2").arg(score, QString::fromStdString(c.levellbl2.caption));
    const std::string message = c.Label1.visible ? c.Label1.caption : std::string();
    const QString spoken_message = QString::fromStdString(message).replace('\r', ' ');
    if (!message.empty()) text += QStringLiteral(". ") + spoken_message;
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

void PlayfieldWidget::load_pictures() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == pictures_ratio_) return;
    pictures_ratio_ = ratio;
    background_ = pictures::background(ratio);
    title_ = pictures::title(ratio);

    // One segment, drawn once: a repaint copies it instead of filling twice.
    const QSizeF size(twips::to_px(main_window::segment_size), twips::to_px(main_window::segment_size));
    tile_ = QPixmap((size * ratio).toSize());
    tile_.setDevicePixelRatio(ratio);
    QPainter p(&tile_);
    paint_segment(p, QRectF(QPointF(0, 0), size));
}

bool PlayfieldWidget::is_whole_device_pixel(QPointF logical) const {
    const QPointF device = logical * devicePixelRatioF();
    return device == QPointF(std::round(device.x()), std::round(device.y()));
}

const QPixmap& PlayfieldWidget::label_picture(const Label& label, LabelCache& cache) {
    const qreal ratio = devicePixelRatioF();
    if (cache.caption == label.caption && cache.ratio == ratio && !cache.picture.isNull()) return cache.picture;

    const QRectF box = twips::rect_px(label);
    QPixmap picture((box.size() * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // A carriage return starts a new line, as in the toolkit's labels.
    QString text = QString::fromStdString(label.caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fonts::font_for(label.font));
    p.setPen(color_of(label.color));
    const Qt::Alignment align = (label.align == Align::center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    p.drawText(QRectF(QPointF(0, 0), box.size()), static_cast<int>(align) | Qt::TextWordWrap, text);
    p.end();
    cache = {label.caption, ratio, picture};
    return cache.picture;
}

void PlayfieldWidget::paint_label(QPainter& p, const Label& label, LabelCache& cache) {
    if (!label.visible || label.caption.empty()) return;
    p.drawPixmap(twips::rect_px(label).topLeft(), label_picture(label, cache));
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

PlayfieldWidget::DrawnElements PlayfieldWidget::drawn_elements() const {
    const auto& c = form_.controls;
    auto image = [](const Image& i) {
        return Drawn{i.visible && i.picture == Picture::title ? twips::rect_px(i) : QRectF(), {}};
    };
    auto label = [](const Label& l) {
        return Drawn{l.visible && !l.caption.empty() ? twips::rect_px(l) : QRectF(), l.caption};
    };
    const double y = twips::to_px(c.Line1.y1);
    const double x1 = twips::to_px(c.Line1.x1), x2 = twips::to_px(c.Line1.x2);
    return {
        .BACKGROUND = image(c.BACKGROUND),
        .score1lbl = label(c.score1lbl),
        .Line1 = {c.Line1.visible ? QRectF(x1, y, x2 - x1, 1) : QRectF(), {}},
        .levellbl1 = label(c.levellbl1),
        .take_image = image(c.take_image),
        .Label1 = label(c.Label1),
        .score2lbl = label(c.score2lbl),
        .levellbl2 = label(c.levellbl2),
        .Shape1 = {c.Shape1.visible ? twips::rect_px(c.Shape1) : QRectF(), {}},
        .point1 = {c.point1.visible ? twips::rect_px(c.point1) : QRectF(), {}},
    };
}

void PlayfieldWidget::note_change(QRegion& dirty, const QRectF& was, const QRectF& is) const {
    // A pixel's margin covers what a fractional scale rounds into neighbours.
    for (const QRectF& r : {was, is}) {
        if (!r.isEmpty()) dirty += r.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
}

QRegion PlayfieldWidget::collect_changes() {
    QRegion dirty;
    const auto& snake = form_.controls.snake;
    const size_t count = std::max(snake.size(), segments_.size());
    segments_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        QRectF now;
        if (i < snake.size() && snake[i].loaded && snake[i].visible) now = twips::rect_px(snake[i]);
        if (now != segments_[i]) {
            note_change(dirty, segments_[i], now);
            segments_[i] = now;
        }
    }
    segments_.resize(snake.size());

    using D = DrawnElements;
    static constexpr Drawn D::*elements[] = {&D::BACKGROUND, &D::score1lbl, &D::Line1,     &D::levellbl1,
                                             &D::take_image, &D::Label1,    &D::score2lbl, &D::levellbl2,
                                             &D::Shape1,     &D::point1};
    DrawnElements now = drawn_elements();
    for (Drawn D::*element : elements) {
        Drawn& was = drawn_.*element;
        Drawn& is = now.*element;
        if (is == was) continue;
        // A changed caption or border redraws its box whole.
        note_change(dirty, was.area, is.area);
        was = std::move(is);
    }
    // The stretched title picture comes out a shade different where it is
    // drawn in pieces, so any change over it redraws it whole.
    const QRectF title = drawn_.BACKGROUND.area;
    if (!dirty.isEmpty() && !title.isEmpty() && dirty.intersects(title.toAlignedRect())) dirty = QRegion(rect());
    pending_ += dirty;
    return dirty;
}

void PlayfieldWidget::refresh() {
    const QRegion dirty = collect_changes();
    if (!dirty.isEmpty()) update(dirty);
}

void PlayfieldWidget::paintEvent(QPaintEvent*) {
    load_pictures();
    const qreal ratio = devicePixelRatioF();
    if (scene_.isNull() || scene_.devicePixelRatio() != ratio) {
        scene_ = QImage(size() * ratio, QImage::Format_RGB32);
        scene_.setDevicePixelRatio(ratio);
        pending_ = QRegion(rect());
    }
    collect_changes();   // nothing on screen may lag behind the model
    if (!pending_.isEmpty()) {
        QPainter sp(&scene_);
        sp.setClipRegion(pending_);
        paint_scene(sp, pending_.boundingRect());
        pending_ = QRegion();
    }
    QPainter(this).drawImage(QPointF(0, 0), scene_);
}

void PlayfieldWidget::paint_scene(QPainter& p, const QRect& area) {
    const auto& c = form_.controls;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The form's picture, unscaled from the top-left corner.
    if (background_.isNull()) {
        p.fillRect(rect(), pictures::background_fallback);
    } else {
        // It is larger than the window, so nothing else needs clearing.
        p.drawPixmap(QPointF(0, 0), background_);
    }

    // The segments: a higher index lies in front of a lower one. Only those
    // in the area being drawn cost a call.
    const QColor outline = color_of(main_window::window_text);
    for (const Segment& s : c.snake) {
        if (!s.loaded || !s.visible) continue;
        const QRectF r = twips::rect_px(s);
        if (!r.intersects(area)) continue;
        if (r.size() == tile_.deviceIndependentSize() && is_whole_device_pixel(r.topLeft())) {
            p.drawPixmap(r.topLeft(), tile_);
        } else {
            paint_segment(p, r);
        }
    }

    paint_image(p, c.BACKGROUND);

    paint_label(p, c.score1lbl, labels_.score1lbl);
    if (c.Line1.visible) {
        const double y = twips::to_px(c.Line1.y1);
        const double x1 = twips::to_px(c.Line1.x1), x2 = twips::to_px(c.Line1.x2);
        p.fillRect(QRectF(x1, y, x2 - x1, 1), outline);
    }
    paint_label(p, c.levellbl1, labels_.levellbl1);
    paint_image(p, c.take_image);   // hidden, and outside the window anyway
    paint_label(p, c.Label1, labels_.Label1);
    paint_label(p, c.score2lbl, labels_.score2lbl);
    paint_label(p, c.levellbl2, labels_.levellbl2);
    if (c.Shape1.visible) paint_outline(p, twips::rect_px(c.Shape1), outline);

    // The food is a window of its own and always in front.
    if (c.point1.visible) p.fillRect(twips::rect_px(c.point1), color_of(c.point1.fill));
}
