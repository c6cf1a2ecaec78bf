#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "qt/announcer.h"
#include "qt/window_presence.h"

class Game;
class QLabel;
class QPushButton;
class LinkLabel;
class NameBox;
struct Box;
struct Label;

// The score window "Scores": real widgets placed and filled from the model
// of Save, whose procedures get the player's actions.
class ScoreWindowView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreWindowView(Game& game, QWidget* parent = nullptr);

    // Makes the window follow the model; runs after every event, and once
    // after construction.
    void refresh();

    QPushButton* back_button() const { return back_; }
    NameBox* name_box() const { return name_txt_; }
    LinkLabel* link() const { return lblurl_; }
    QLabel* label(const char* name) const;
    Announcer& announcer() { return announcer_; }
    // Where the entry (headings and fields) is on the screen.
    QRect entry_area() const;

    // The window to open beside: every opening puts this one next to it
    // where the window system lets the program place windows.
    void open_beside(QWidget* window) { beside_ = window; }
    // While the player is in another program, an opening does not take the
    // keyboard from it.
    void set_player_away(bool away) { player_away_ = away; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;

private:
    QLabel* make_label(const char* name);
    QRect place_of(const Box& box) const;
    // `context`: the one the label's captions are translated in; null for
    // a label that shows a value as it is.
    void place_label(QLabel* widget, const Label& model, const char* context);
    void place_beside();
    void tell_heading();

    Game& game_;
    QPushButton* back_;
    QLabel *title_, *Label2_, *Label3_, *Label4_, *name_lbl_, *Level_lbl_, *score_lbl_;
    NameBox* name_txt_;
    LinkLabel* lblurl_;
    unsigned focused_opening_ = 0;   // the opening (raise count) that last put the focus on Back
    bool player_away_ = false;
    bool heading_untold_ = false;   // opened, and the heading not yet told
    QPointer<QWidget> beside_;
    WindowPresence presence_;
    Announcer announcer_{*this};
    qreal pictures_ratio_ = 0;
    QImage background_;
};
