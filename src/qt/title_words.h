#pragma once
#include <memory>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;

// The words over the title picture, in the player's language: the
// invitation on a light pill ("Press F2 or choose New to play", the key and
// the command in red) and the keys on a quiet line under it. The picture
// leaves their band empty; they are laid out once, for one scale and one
// direction, and drawn over it each time the picture is.
class TitleWords {
public:
    // Centred across `box`, the title picture's box in logical pixels, for a
    // device pixel ratio. In a right-to-left language the lines read from
    // the right; where they stand does not change.
    TitleWords(const QRectF& box, Qt::LayoutDirection direction, qreal ratio);
    ~TitleWords();
    TitleWords(const TitleWords&) = delete;
    TitleWords& operator=(const TitleWords&) = delete;

    // The faces the words are set in, registered with the others before
    // any font is looked up (fonts.h).
    static void register_fonts();

    // The words as a screen reader reads them: the invitation, then the keys.
    static QString spoken();

    void paint(QPainter& p) const;
    qreal ratio() const { return ratio_; }

    // The room a line has across the playfield, and what each takes.
    qreal room() const { return room_; }
    QRectF pill() const { return pill_; }
    QRectF hint() const { return hint_; }
    // The texts as shown, and the pixel sizes they are set at: the design's
    // (14 and 12), smaller only for words too long to fit at it.
    QString invitation() const { return invitation_->text(); }
    QString keys() const { return keys_; }
    int invitation_size() const { return invitation_font_.pixelSize(); }
    int keys_size() const { return keys_font_.pixelSize(); }
    static constexpr int designed_invitation_size = 14;
    static constexpr int designed_keys_size = 12;
    // Where the red words lie, in the order the message names them (%1, %2).
    QList<QRectF> marked() const;

private:
    void draw();
    static QString invitation_message();
    static QString keys_message();

    struct Marked {
        int start, length;
    };
    QRectF box_;
    qreal ratio_;
    qreal room_;
    QRectF pill_;
    QImage picture_;   // the pill and the keys, drawn once
    QPointF origin_;
    QRectF hint_;
    QFont invitation_font_;
    QFont keys_font_;
    QString keys_;
    Qt::LayoutDirection direction_;
    std::unique_ptr<QTextLayout> invitation_;
    QList<Marked> marked_;
    qreal baseline_ = 0;
};
