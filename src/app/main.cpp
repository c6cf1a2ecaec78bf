#include <iostream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "qt/startup_stages.h"

int main(int argc, char* argv[]) {
    mark_stage("main");
    // Command-line options that answer without starting the game go here.
    if (const auto status = handle_command_line(argc, argv, std::cout, std::cerr, words_for_terminal)) return *status;

    return run_game(argc, argv);
}
