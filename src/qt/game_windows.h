#pragma once
#include <memory>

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

private:
    Game& game_;
    std::unique_ptr<MainWindowView> main_;
    std::unique_ptr<ScoreWindowView> scores_;
};
