#pragma once
#include <memory>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <string>
#include <vector>

class Form1;
class TitleWords;
struct Label;
struct Image;

// The client area of the main window. Every element of the main window is
// painted here, from the control model, in the window's stacking order.
// The picture is kept in a scene image: a change of the model redraws only
// the area it touches, and a repaint copies the scene to the screen.
class PlayfieldWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayfieldWidget(const Form1& form, QWidget* parent = nullptr);
    ~PlayfieldWidget() override;

    // The words over the title picture, as laid out for the present scale.
    const TitleWords& title_words();

    // Tells assistive technology what the picture shows.
    void update_description();
    // Schedules a repaint of what changed in the model since it was drawn.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label's text drawn once into a transparent picture, so a repaint
    // only copies it; drawn again when the caption or the scale changes.
    struct LabelCache {
        QString text;
        qreal ratio = 0;
        bool mirrored = false;
        QPixmap picture;
    };

    // What one element puts on the screen; a change in any of it redraws
    // the element's old and new areas.
    struct Drawn {
        QRectF area;   // empty when the element shows nothing
        std::string caption;
        bool operator==(const Drawn&) const = default;
    };

    QRegion collect_changes();
    void note_change(QRegion& dirty, const QRectF& was, const QRectF& is) const;
    void paint_scene(QPainter& p, const QRect& area);
    void load_pictures();
    bool is_whole_device_pixel(QPointF logical) const;
    bool mirrored() const;
    static QString label_text(const Label& label, const char* context);
    const QPixmap& label_picture(const Label& label, const char* context, LabelCache& cache);
    void paint_element(QPainter& p, size_t index);
    void paint_title(QPainter& p, const QRectF& area);

    const Form1& form_;
    qreal pictures_ratio_ = 0;
    QImage background_;
    QImage title_;
    QImage title_fitted_;   // the title at its box's pixels, where there is one
    std::unique_ptr<TitleWords> title_words_;
    qreal title_words_ratio_ = 0;
    Qt::LayoutDirection title_words_direction_ = Qt::LeftToRight;
    QPixmap tile_;
    std::vector<LabelCache> labels_;   // by element; used by the labels

    QImage scene_;
    QRegion pending_;                // areas of the scene still to redraw
    std::vector<QRectF> segments_;   // each segment's area as drawn (empty: not drawn)
    std::vector<Drawn> drawn_;       // the other elements, by element
};
