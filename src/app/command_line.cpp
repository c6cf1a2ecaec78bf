#include "app/command_line.h"

#include <string_view>

#ifndef SNAKE_VERSION
#error "SNAKE_VERSION must be defined by the build (the CMake project version)"
#endif

namespace {
// Exit status for a misused command line, as the shells and getopt tools use.
constexpr int usage_error = 2;

constexpr std::string_view help_text =
    "Usage: snake [OPTION]\n"
    "Steer the snake to the food with the arrow keys; do not hit the wall or yourself.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "In the game: arrow keys steer, P pauses, any other key resumes,\n"
    "F2 starts a new game. Scores are kept per player name.\n";
}   // namespace

const char* snake_version() { return SNAKE_VERSION; }

std::optional<int> handle_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Every argument is checked first, so a typo is never half-obeyed.
    enum class Ask { nothing, help, version } ask = Ask::nothing;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        Ask this_one = Ask::nothing;
        if (arg == "-h" || arg == "--help") {
            this_one = Ask::help;
        } else if (arg == "-v" || arg == "--version") {
            this_one = Ask::version;
        } else {
            if (arg.size() > 1 && arg.front() == '-') err << "snake: unknown option '" << arg << "'\n";
            else err << "snake: unexpected argument '" << arg << "' (the game takes no arguments)\n";
            err << "Try 'snake --help' for more information.\n";
            return usage_error;
        }
        if (ask == Ask::nothing) ask = this_one;
    }
    switch (ask) {
        case Ask::help: out << help_text; return 0;
        case Ask::version: out << "snake " << SNAKE_VERSION << '\n'; return 0;
        case Ask::nothing: break;
    }
    return std::nullopt;
}
