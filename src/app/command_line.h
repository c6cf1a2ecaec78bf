#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "text/text.h"

// The game's own options are the usual --help and --version of a desktop
// program, answered before any window system is needed. Qt's standard
// options (-style, -platform, -reverse, -qwindowgeometry and the like) are
// let through for Qt to take; anything else is refused.
// Returns the exit status when the program should stop here, or nothing
// when the game should start. What it prints is put into words by `words`:
// English unless told otherwise.
using Words = std::function<std::string(const Text&)>;
std::optional<int> handle_command_line(
    int argc, const char* const* argv, std::ostream& out, std::ostream& err,
    const Words& words = [](const Text& t) { return t.english(); });

// The version the build was configured with, e.g. "1.0.0".
const char* snake_version();
