#include "qt/playfield_widget.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <QPainter>
#include <variant>

#include "game/main_window.h"
#include "qt/colors.h"
#include "qt/drawn_ahead.h"
#include "qt/fonts.h"
#include "qt/label_layout.h"
#include "qt/language/words.h"
#include "qt/pictures.h"
#include "qt/title_words.h"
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

// Every element of the window but the segments (which lie behind them all),
// in stacking order from back to front: the one list that drawing, noting
// changes and caching labels all follow.
using C = MainWindowControls;
using Element = std::variant<Image C::*, Label C::*, Line C::*, RectShape C::*, PictureBox C::*>;
const Element elements[] = {&C::BACKGROUND, &C::score1lbl, &C::Line1,     &C::levellbl1, &C::take_image,
                            &C::Label1,     &C::score2lbl, &C::levellbl2, &C::Shape1,    &C::point1};
constexpr size_t element_count = std::size(elements);

// Where each kind of element shows on the screen: empty when it shows nothing.
QRectF area_of(const Image& i) { return i.visible && i.picture == Picture::title ? twips::rect_px(i) : QRectF(); }
QRectF area_of(const Label& l) { return l.visible && !l.caption.empty() ? twips::rect_px(l) : QRectF(); }
QRectF area_of(const RectShape& s) { return s.visible ? twips::rect_px(s) : QRectF(); }
QRectF area_of(const PictureBox& b) { return b.visible ? twips::rect_px(b) : QRectF(); }
QRectF area_of(const Line& l) {
    // A horizontal line, one pixel thick.
    const double x1 = twips::to_px(l.x1), x2 = twips::to_px(l.x2);
    return l.visible ? QRectF(x1, twips::to_px(l.y1), x2 - x1, 1) : QRectF();
}

std::string caption_of(const Label& l) { return l.caption; }
template <typename Control>
std::string caption_of(const Control&) {
    return {};
}

// The context a label's captions are translated in; null for a label that
// shows a value (the score).
const char* caption_context(Label C::*label) {
    if (label == &C::levellbl2) return "Level";
    if (label == &C::score2lbl) return nullptr;
    return "MainWindow";
}

}   // namespace

PlayfieldWidget::PlayfieldWidget(const Form1& form, QWidget* parent)
    : QWidget(parent), form_(form), labels_(element_count), drawn_(element_count) {
    setObjectName(QStringLiteral("Playfield"));
    //: The name by which a screen reader calls the game's picture.
    setAccessibleName(words(TR("MainWindow", "Playfield")));
    setFixedSize(qRound(twips::to_px(main_window::client_width)), qRound(twips::to_px(main_window::client_height)));
    // Everything is painted on every update; nothing below shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update_description();
}

PlayfieldWidget::~PlayfieldWidget() = default;

const TitleWords& PlayfieldWidget::title_words() {
    const qreal ratio = devicePixelRatioF();
    if (!title_words_ || title_words_->ratio() != ratio || title_words_direction_ != layoutDirection()) {
        const QRectF box = twips::rect_px(form_.controls.BACKGROUND);
        title_words_ = drawn_ahead::title_words(box, layoutDirection(), ratio);
        if (!title_words_) title_words_ = std::make_unique<TitleWords>(box, layoutDirection(), ratio);
        title_words_direction_ = layoutDirection();
    }
    return *title_words_;
}

void PlayfieldWidget::update_description() {
    const auto& c = form_.controls;
    //: What a screen reader reads of the status line: %1 the running points (a number), %2 the level's name
    //: as the Level menu has it.
    QString text = words(TR("MainWindow", "Score %1, level %2"),
                         {QString::fromStdString(c.score2lbl.caption), caption_words("Level", c.levellbl2.caption)});
    const std::string message = c.Label1.visible ? c.Label1.caption : std::string();
    if (!message.empty()) {
        const QString spoken_message = caption_words("MainWindow", message).replace(u'\r', u' ');
        //: What a screen reader reads of the playfield: %1 the status line, %2 the message over the playfield.
        text = words(TR("MainWindow", "%1. %2"), {text, spoken_message});
    }
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

void PlayfieldWidget::load_pictures() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == pictures_ratio_) return;
    pictures_ratio_ = ratio;
    background_ = pictures::background(ratio);
    title_ = pictures::title(ratio);
    title_fitted_ = pictures::title_fitted(ratio);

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

bool PlayfieldWidget::mirrored() const { return layoutDirection() == Qt::RightToLeft; }

QString PlayfieldWidget::label_text(const Label& label, const char* context) {
    QString text = context ? caption_words(context, label.caption) : QString::fromStdString(label.caption);
    // A carriage return starts a new line, as in the toolkit's labels.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QImage PlayfieldWidget::draw_label(const Label& label, const QString& text, qreal ratio,
                                   Qt::LayoutDirection direction) {
    const QRectF box = twips::rect_px(label);
    QImage picture((box.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setLayoutDirection(direction);
    const QFont font = fonts::font_for(label.font, text);
    p.setFont(font);
    p.setPen(color_of(label.color));
    // On the baseline of the labels beside it, whatever font the letters
    // come from.
    const qreal drop = fonts::fallback_drop(font, text);
    p.drawText(QRectF(QPointF(0, -drop), box.size() + QSizeF(0, drop)),
               static_cast<int>(text_flags(label.align, direction)), text);
    return picture;
}

std::vector<PlayfieldWidget::LabelPicture> PlayfieldWidget::draw_labels(const MainWindowControls& layout, qreal ratio,
                                                                        Qt::LayoutDirection direction) {
    std::vector<LabelPicture> pictures(element_count);
    for (size_t i = 0; i < element_count; ++i) {
        if (const auto* member = std::get_if<Label C::*>(&elements[i])) {
            const Label& label = layout.**member;
            if (area_of(label).isEmpty()) continue;
            const QString text = label_text(label, caption_context(*member));
            pictures[i] = {text, ratio, direction == Qt::RightToLeft, draw_label(label, text, ratio, direction)};
        }
    }
    return pictures;
}

const QImage& PlayfieldWidget::label_picture(const Label& label, const char* context, LabelPicture& cache) {
    const qreal ratio = devicePixelRatioF();
    const QString text = label_text(label, context);
    const auto fits = [&](const LabelPicture& drawn) {
        return drawn.text == text && drawn.ratio == ratio && drawn.mirrored == mirrored() && !drawn.picture.isNull();
    };
    if (fits(cache)) return cache.picture;
    if (labels_ahead_.empty()) labels_ahead_ = drawn_ahead::labels(ratio, layoutDirection());
    const size_t index = static_cast<size_t>(&cache - labels_.data());
    if (index < labels_ahead_.size() && fits(labels_ahead_[index])) {
        cache = std::move(labels_ahead_[index]);
        return cache.picture;
    }
    cache = {text, ratio, mirrored(), draw_label(label, text, ratio, layoutDirection())};
    return cache.picture;
}

void PlayfieldWidget::paint_element(QPainter& p, size_t index) {
    const auto& c = form_.controls;
    const QRectF area = drawn_[index].area;
    if (area.isEmpty()) return;
    const QColor outline = color_of(main_window::window_text);
    std::visit(
        [&](auto member) {
            const auto& control = c.*member;
            using Control = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<Control, Label>) {
                p.drawImage(area.topLeft(), label_picture(control, caption_context(member), labels_[index]));
            } else if constexpr (std::is_same_v<Control, Image>) {
                paint_title(p, area);
            } else if constexpr (std::is_same_v<Control, Line>) {
                p.fillRect(area, outline);
            } else if constexpr (std::is_same_v<Control, RectShape>) {
                paint_outline(p, area, outline);
            } else {
                // The food is a window of its own and always in front.
                p.fillRect(area, color_of(control.fill));
            }
        },
        elements[index]);
}

void PlayfieldWidget::paint_title(QPainter& p, const QRectF& area) {
    // The title picture, stretched to the image's box: at a scale of 1 or 2
    // the picture already stretched to those pixels, copied.
    if (!title_fitted_.isNull() && title_fitted_.deviceIndependentSize() == area.size() &&
        is_whole_device_pixel(area.topLeft())) {
        p.drawImage(area.topLeft(), title_fitted_);
    } else if (!title_.isNull()) {
        p.drawImage(area, title_, QRectF(title_.rect()));
    } else {
        p.fillRect(area, pictures::title_fallback);
    }
    title_words().paint(p);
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

    const auto& c = form_.controls;
    for (size_t i = 0; i < element_count; ++i) {
        Drawn now = std::visit(
            [&](auto member) {
                return Drawn{area_of(c.*member), caption_of(c.*member)};
            },
            elements[i]);
        // In a right-to-left language the status line reads from the right:
        // the labels' boxes mirror, the playfield does not.
        if (mirrored() && std::holds_alternative<Label C::*>(elements[i]))
            now.area = twips::mirrored(now.area, main_window::client_width);
        Drawn& was = drawn_[i];
        if (now == was) continue;
        // A changed caption or border redraws its box whole.
        note_change(dirty, was.area, now.area);
        was = std::move(now);
    }
    // The stretched title picture comes out a shade different where it is
    // drawn in pieces, so any change over it redraws it whole.
    const QRectF title = drawn_[0].area;   // BACKGROUND, the title picture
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
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The form's picture, unscaled from the top-left corner.
    if (background_.isNull()) {
        p.fillRect(rect(), pictures::background_fallback);
    } else {
        // It is larger than the window, so nothing else needs clearing.
        p.drawImage(QPointF(0, 0), background_);
    }

    // The segments: a higher index lies in front of a lower one. Only those
    // in the area being drawn cost a call.
    for (const Segment& s : form_.controls.snake) {
        if (!s.loaded || !s.visible) continue;
        const QRectF r = twips::rect_px(s);
        if (!r.intersects(area)) continue;
        if (r.size() == tile_.deviceIndependentSize() && is_whole_device_pixel(r.topLeft())) {
            p.drawPixmap(r.topLeft(), tile_);
        } else {
            paint_segment(p, r);
        }
    }
    for (size_t i = 0; i < element_count; ++i) paint_element(p, i);
}
