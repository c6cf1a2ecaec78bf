#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <QObject>
#include <QTimer>

class Game;
class QKeyEvent;
class QMenuBar;
class QWidget;

// The main window's keyboard, as the game expects it:
// - the window's key handlers see every key of the window before any of its
//   widgets (key preview), and nothing else acts on those keys;
// - a held key goes down again and again but comes up once, when it is
//   really released;
// - F10, or Alt pressed and released alone, hands the keyboard to the menu
//   bar once the game's handlers have seen the key, as on Windows; Escape or
//   F10 gives it back to the game, also when no menu is open; a game waits,
//   paused, while the menus have the keyboard;
// - whichever way the window comes back to the screen or to the front, the
//   game has the keyboard again, never a menu bar that shows nothing.
// It watches the window and every widget in it (the menus' pop-ups too),
// never the whole application.
class GameKeyboard : public QObject {
    Q_OBJECT
public:
    // `playfield` is the widget that holds the keyboard for the game.
    GameKeyboard(Game& game, QWidget& window, QMenuBar& menus, QWidget& playfield);

    // Whether the menu bar has the keyboard now.
    bool menus_have_keyboard() const;

    // Tab in the game, where there is nothing to go to: says where the
    // player is instead of nothing.
    std::function<void()> tell_where;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
    bool window_event(QEvent* event);
    bool popup_key(QWidget* popup, QEvent* event);
    bool menu_bar_key(QEvent* event);
    bool game_key(QKeyEvent* key);
    void forward_key(QKeyEvent* event);
    void settle_held_release(const QKeyEvent& press);
    void pass_held_release();
    void give_keyboard_to_menus();
    void tell_highlighted_title();
    void give_keyboard_to_game();

    Game& game_;
    QWidget& window_;
    QMenuBar& menus_;
    QWidget& playfield_;
    int menu_key_ = 0;   // F10 or Alt, while down with no other key since
    bool handing_over_ = false;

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
