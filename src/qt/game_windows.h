#pragma once
#include <memory>
#include <QAccessible>
#include <vector>

#include "text/text.h"

class Game;
class QWidget;
class QWindow;
class MainWindowView;
class ScoreWindowView;

// The two windows of a game, kept up to date after every event.
class GameWindows : private QAccessible::ActivationObserver {
public:
    explicit GameWindows(Game& game);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Whether the player is away: the keyboard went from the game's windows
    // to another program's (or another window of this one that is not the
    // game's).
    bool player_away() const;

    MainWindowView& main() { return *main_; }
    ScoreWindowView& scores();   // built on first use

    // The window that a message box should belong to.
    QWidget* active_window();
    // Puts a box that is being shown where it hides nothing the player
    // needs: clear of the score window, above all of the entry a question
    // asks about, or else clear of the main window.
    void place_box(QWidget& box);

private:
    // Tells a screen reader what the last event announced, in the window
    // that is on the screen.
    void tell(const std::vector<Text>& texts);
    // The keyboard moved to `window` (null: to another program).
    void keyboard_moved(QWindow* window);
    bool is_game_window(QWindow* window) const;
    // Assistive technology comes or goes: a screen reader is listening.
    void accessibilityActiveChanged(bool active) override;

    Game& game_;
    std::unique_ptr<MainWindowView> main_;
    std::unique_ptr<ScoreWindowView> scores_;
    bool had_keyboard_ = false;   // a window of the game has had the keyboard
    // What happened while the player was away, told when they come back.
    std::vector<Text> held_;
};
