#include "qt/title_words.h"

#include <cmath>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include "qt/fonts.h"
#include "qt/language/words.h"

namespace {

// Where the words stand (logical pixels from the top of the client area,
// whatever the box's own top) and how they look: the picture was drawn
// around them.
constexpr qreal pill_top = 206;
constexpr qreal pill_height = 25;
constexpr qreal pill_padding = 13;   // from the pill's ends to the text
constexpr qreal keys_top = 237;
constexpr qreal keys_height = 18;
// Air between a line and the playfield's border.
constexpr qreal margin = 5;
// Smaller than this, words would no longer be read at a glance.
constexpr int smallest_size = 9;

const QColor text_colour(28, 52, 30);
const QColor marked_colour(190, 30, 20);
const QColor keys_colour(58, 78, 56);
const QColor pill_outline(56, 118, 52);
const QColor pill_fill(255, 255, 255, 215);

QFont title_font(float points, bool bold, int pixel_size) {
    QFont font = fonts::font_for(FontSpec{"Arial", points, bold, false});
    font.setPixelSize(pixel_size);
    // Set as the picture was drawn: unhinted, so the words keep their
    // shapes and widths at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}   // namespace

TitleWords::TitleWords(const QRectF& box, Qt::LayoutDirection direction, qreal ratio)
    : box_(box), ratio_(ratio), room_(box.width() - 2 * margin), direction_(direction) {
    // Measured on an image of the screen's scale, as the words are drawn.
    QImage scaled(1, 1, QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(ratio);
    const QPaintDevice* device = &scaled;
    // The values go in by hand, to know where the red words lie in
    // whatever order the language puts them.
    //: The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu's
    //: word for "New" exactly as translated there, put in uninflected; both are shown in red. Build the
    //: sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say "choose New
    //: game" where your menu word is that.
    const QString message = words(TR("Title", "Press %1 or choose %2 to play"));
    const QString values[] = {QStringLiteral("F2"), caption_words("Menu", "New")};
    QString text;
    QList<Marked> marked(2, Marked{-1, 0});
    for (qsizetype i = 0; i < message.size(); ++i) {
        const int index = i + 1 < message.size() ? message[i + 1].unicode() - '1' : -1;
        if (message[i] == u'%' && (index == 0 || index == 1)) {
            marked[index] = {static_cast<int>(text.size()), static_cast<int>(values[index].size())};
            text += values[index];
            ++i;
        } else {
            text += message[i];
        }
    }
    marked_ = marked;
    //: The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces
    //: on each side of the dot; P pauses the game (as "Game paused!"), it does not stop it.
    keys_ = words(TR("Title", "Arrow keys steer  ·  P pauses"));

    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    QList<QTextLayout::FormatRange> formats;
    for (const Marked& m : marked_) {
        if (m.start < 0) continue;
        QTextCharFormat red;
        red.setForeground(marked_colour);
        formats.append({m.start, m.length, red});
    }
    const qreal line_room = room_;
    qreal width = 0;
    for (int size = designed_invitation_size;; --size) {
        invitation_font_ = title_font(10.5f, true, size);
        invitation_ = std::make_unique<QTextLayout>(text, invitation_font_, const_cast<QPaintDevice*>(device));
        invitation_->setTextOption(option);
        invitation_->setFormats(formats);
        invitation_->setCacheEnabled(true);
        invitation_->beginLayout();
        QTextLine line = invitation_->createLine();
        line.setLineWidth(line_room);
        invitation_->endLayout();
        width = line.naturalTextWidth();
        if (width + 2 * pill_padding <= line_room || size == smallest_size) {
            line.setLineWidth(width);
            break;
        }
    }
    const qreal centre = box.center().x();
    pill_ = QRectF(centre - width / 2 - pill_padding, pill_top, width + 2 * pill_padding, pill_height);
    const QFontMetricsF metrics(invitation_font_, device);
    baseline_ = pill_.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    QTextLine line = invitation_->lineAt(0);
    line.setPosition(QPointF(0, 0));
    invitation_->setPosition(QPointF(centre - width / 2, baseline_ - line.ascent()));

    for (int size = designed_keys_size;; --size) {
        keys_font_ = title_font(9.0f, false, size);
        const qreal keys_width = QFontMetricsF(keys_font_, device).horizontalAdvance(keys_);
        if (keys_width <= line_room || size == smallest_size) {
            hint_ = QRectF(centre - keys_width / 2, keys_top, keys_width, keys_height);
            break;
        }
    }
    draw();
}

TitleWords::~TitleWords() = default;

QList<QRectF> TitleWords::marked() const {
    QList<QRectF> areas;
    const QTextLine line = invitation_->lineAt(0);
    const QPointF at = invitation_->position();
    for (const Marked& m : marked_) {
        if (m.start < 0) continue;
        const qreal a = line.cursorToX(m.start), b = line.cursorToX(m.start + m.length);
        areas.append(QRectF(at.x() + std::min(a, b), pill_.top(), std::abs(b - a), pill_.height()));
    }
    return areas;
}

void TitleWords::draw() {
    // Drawn once into a picture of their own, which each paint of the
    // title copies: the first frame only copies it when the words were
    // drawn ahead (drawn_ahead.h). A translucent shape filled straight onto the
    // title would also have Qt's painter spread its rows over new threads.
    // The picture starts on a whole device pixel, so edges and letters
    // come out as they would on the title.
    const QRectF whole(box_.left(), pill_.top() - 2, box_.width(), hint_.bottom() + 4 - (pill_.top() - 2));
    const QPointF origin(std::floor(whole.left() * ratio_) / ratio_, std::floor(whole.top() * ratio_) / ratio_);
    const QSize size(static_cast<int>(std::ceil(whole.right() * ratio_) - origin.x() * ratio_),
                     static_cast<int>(std::ceil(whole.bottom() * ratio_) - origin.y() * ratio_));
    picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio_);
    picture_.fill(Qt::transparent);
    origin_ = origin;
    QPainter p(&picture_);
    p.translate(-origin);
    p.setRenderHint(QPainter::Antialiasing);
    // Replacing the transparent ground, the fill keeps its own alpha: the
    // picture laid over the title is the fill laid over it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(pill_fill);
    p.drawRoundedRect(pill_, pill_height / 2, pill_height / 2);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(pill_outline, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pill_, pill_height / 2, pill_height / 2);

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(text_colour);
    invitation_->draw(&p, QPointF(0, 0));
    // The same box the keys were always centred in; the line is measured
    // to fit it.
    p.setFont(keys_font_);
    p.setPen(keys_colour);
    p.setLayoutDirection(direction_);
    const QRectF line(pill_.center().x() - room_ / 2, hint_.top(), room_, hint_.height());
    p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, keys_);
}

void TitleWords::paint(QPainter& p) const { p.drawImage(origin_, picture_); }

void TitleWords::register_fonts() {
    fonts::font_for(FontSpec{"Arial", 10.5f, true, false});
    fonts::font_for(FontSpec{"Arial", 9.0f, false, false});
}
