#pragma once
#include <future>
#include <memory>
#include <string>

#include "text/text.h"

// The game as a desktop program: Qt's services, the game and its windows.
// Construct after the QApplication.
class GameApp {
public:
    GameApp();
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs the game's first procedure, then the event loop; returns the
    // program's exit status. `screen_reader` tells whether one runs.
    int exec(std::future<bool> screen_reader = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The program's name and the desktop entry it belongs to (the build's
// application id). Call after the QApplication is made.
void name_application();

// A text for the terminal, in the player's language (the command line's
// answers, before the game starts).
std::string words_for_terminal(const Text& text);

// The whole program: the application object and the game.
int run_game(int& argc, char** argv);
