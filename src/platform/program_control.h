#pragma once
#include "text/text.h"

class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    // Closes every window and ends the program normally.
    virtual void end() = 0;
    // An unhandled run-time error: show the message, end with a non-zero status.
    virtual void fail(const Text& message) = 0;
};
