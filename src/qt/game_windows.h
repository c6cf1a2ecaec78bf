#pragma once
#include <memory>
#include <vector>

#include "text/text.h"

class Game;
class QWidget;
class MainWindowView;
class ScoreWindowView;

// The two windows of a game, kept up to date after every event.
class GameWindows {
public:
    explicit GameWindows(Game& game);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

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

    Game& game_;
    std::unique_ptr<MainWindowView> main_;
    std::unique_ptr<ScoreWindowView> scores_;
};
