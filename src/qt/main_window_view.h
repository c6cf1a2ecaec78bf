#pragma once
#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "windows/main_window_layout.h"

class Form1;
class Game;
class PlayfieldWidget;
class QAction;
class QKeyEvent;

// The main window "Snake": a menu bar over the playfield. It only shows the
// model of Form1 and passes the player's actions to Form1's procedures.
class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindowView(Game& game, QWidget* parent = nullptr);

    // Makes the window follow the model; runs after every event.
    void refresh();

    PlayfieldWidget* playfield() const { return playfield_; }

protected:
    // Key preview: the window's key handlers see every key of the window
    // before any of its widgets.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menus();
    void add_item(QAction* action, MenuItem MainWindowControls::*item, void (Form1::*command)());
    void forward_key(QKeyEvent* event);
    void pass_held_release();

    struct MenuBinding {
        QAction* action;
        MenuItem MainWindowControls::*item;
    };

    Game& game_;
    PlayfieldWidget* playfield_;
    std::vector<MenuBinding> menus_;
    unsigned seen_raise_count_ = 0;

    // A key release held back until it is clear that it was not half of a
    // key repeat (X11 only, see the constructor).
    struct HeldRelease {
        quint32 scan_code;
        quint64 timestamp;
        int16_t code;
        int16_t shift;
    };
    bool hold_back_releases_ = false;
    std::optional<HeldRelease> held_release_;
    QTimer release_timer_;
};
