#pragma once
#include "platform/program_control.h"

class QtProgramControl : public ProgramControl {
public:
    void end() override;
    // Shows the message in a critical box, then ends the process at once with
    // status 1: after a run-time error no further event may run.
    void fail(const Text& message) override;
};
