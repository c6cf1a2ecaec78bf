#pragma once
#include <memory>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <string>
#include <vector>

class Form1;
struct MainWindowControls;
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

    // A label's text drawn on transparency, as a repaint copies it.
    struct LabelPicture {
        QString text;
        qreal ratio = 0;
        bool mirrored = false;
        QImage picture;
    };
    // The pictures of the labels a window of this layout shows, each as it
    // would be drawn; in any thread (as the first frame's are, ahead).
    static std::vector<LabelPicture> draw_labels(const MainWindowControls& layout, qreal ratio,
                                                 Qt::LayoutDirection direction);

    // Tells assistive technology what the picture shows.
    void update_description();
    // Schedules a repaint of what changed in the model since it was drawn.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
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
    static QImage draw_label(const Label& label, const QString& text, qreal ratio, Qt::LayoutDirection direction);
    const QImage& label_picture(const Label& label, const char* context, LabelPicture& cache);
    void paint_element(QPainter& p, size_t index);
    void paint_title(QPainter& p, const QRectF& area);

    const Form1& form_;
    qreal pictures_ratio_ = 0;
    QImage background_;
    QImage title_;
    QImage title_fitted_;   // the title at its box's pixels, where there is one
    std::unique_ptr<TitleWords> title_words_;
    Qt::LayoutDirection title_words_direction_ = Qt::LeftToRight;
    QPixmap tile_;
    // By element, used by the labels: each label's text drawn once, so a
    // repaint only copies it; drawn again when the caption or the scale
    // changes.
    std::vector<LabelPicture> labels_;
    std::vector<LabelPicture> labels_ahead_;   // the first frame's, drawn ahead

    QImage scene_;
    QRegion pending_;                // areas of the scene still to redraw
    std::vector<QRectF> segments_;   // each segment's area as drawn (empty: not drawn)
    std::vector<Drawn> drawn_;       // the other elements, by element
};
