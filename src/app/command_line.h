#pragma once
#include <optional>
#include <ostream>

// The game takes no options; only the usual --help and --version of a
// desktop program, answered before any window system is needed.
// Returns the exit status when the program should stop here, or nothing
// when the game should start.
std::optional<int> handle_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The version the build was configured with, e.g. "1.0.0".
const char* snake_version();
