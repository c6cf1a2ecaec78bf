#pragma once
#include <QPixmap>
#include <QWidget>
#include <string>

class Form1;
struct Label;
struct Image;

// The client area of the main window. Every element of the main window is
// painted here, from the control model, in the window's stacking order.
class PlayfieldWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayfieldWidget(const Form1& form, QWidget* parent = nullptr);

    // Tells assistive technology what the picture shows.
    void update_description();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label's text drawn once into a transparent picture, so a repaint
    // only copies it; drawn again when the caption or the scale changes.
    struct LabelCache {
        const Label* label = nullptr;
        std::string caption;
        qreal ratio = 0;
        QPixmap picture;
    };

    void load_pictures();
    bool is_whole_device_pixel(QPointF logical) const;
    void paint_label(QPainter& p, const Label& label);
    const QPixmap& label_picture(const Label& label);
    void paint_image(QPainter& p, const Image& image);

    const Form1& form_;
    qreal pictures_ratio_ = 0;
    QPixmap background_;
    QPixmap title_;
    QPixmap tile_;
    LabelCache label_cache_[5];
};
