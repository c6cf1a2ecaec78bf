#pragma once
#include <QPixmap>
#include <QWidget>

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
    void load_pictures();
    void paint_label(QPainter& p, const Label& label);
    void paint_image(QPainter& p, const Image& image);

    const Form1& form_;
    qreal pictures_ratio_ = 0;
    QPixmap background_;
    QPixmap title_;
};
