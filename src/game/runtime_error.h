#pragma once
#include <stdexcept>

#include "text/text.h"

// An unhandled run-time error: the game shows its message and ends with a
// non-zero status. Thrown by failed arithmetic checks and failing platform
// calls; caught only at the event boundary (Game::run).
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(int number, TextSource message)
        : std::runtime_error(message.source), number_(number), message_(message) {}
    int number() const { return number_; }
    // What went wrong, as the player reads it.
    Text message() const { return Text(message_); }

private:
    int number_;
    TextSource message_;
};

namespace errors {
inline constexpr int overflow = 6;
inline constexpr int invalid_float = 11;   // also covers float overflow
inline constexpr int already_loaded = 360;
}   // namespace errors
