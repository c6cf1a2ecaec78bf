#include "qt/game_app.h"

int main(int argc, char* argv[]) {
    // Command-line options that answer without starting the game go here.

    return run_game(argc, argv);
}
