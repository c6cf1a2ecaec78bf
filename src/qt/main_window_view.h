#pragma once
#include <cstdint>
#include <optional>
#include <QMainWindow>
#include <QTimer>
#include <vector>

#include "qt/window_place.h"
#include "windows/main_window_layout.h"

class Form1;
class Game;
class PlayfieldWidget;
class QAction;
class QActionGroup;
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
    void changeEvent(QEvent* event) override;

private:
    void build_menus();
    void add_item(QAction* action, MenuItem MainWindowControls::*item, void (Form1::*command)());
    void forward_key(QKeyEvent* event);
    void settle_held_release(const QKeyEvent& press);
    void pass_held_release();
    // As on Windows: F10, or Alt pressed and released alone, puts the
    // keyboard into the menu bar once the game's handlers have seen the key.
    void give_keyboard_to_menus();

    struct MenuBinding {
        QAction* action;
        MenuItem MainWindowControls::*item;
    };

    Game& game_;
    PlayfieldWidget* playfield_;
    std::vector<MenuBinding> menus_;
    QActionGroup* levels_ = nullptr;
    int menu_key_ = 0;   // F10 or Alt, when down with no other key since
    bool handing_keys_to_menus_ = false;
    unsigned seen_raise_count_ = 0;
    WindowPlace place_;

    // A key release held back until it is clear that it was not half of a
    // key repeat (X11 only, see the constructor).
    struct HeldRelease {
        quint32 scan_code;
        quint64 timestamp;
        int16_t code;
        int16_t shift;
        bool open_menus;
    };
    bool hold_back_releases_ = false;
    std::optional<HeldRelease> held_release_;
    QTimer release_timer_;
};
