#pragma once
#include <cstdint>

// How the score window was opened, which sets what it does (16 bits, as
// the design keeps it).
enum class SaveMode : int16_t {
    none = 0,         // not opened yet
    after_loss = 1,   // after a loss: the player types a name, and may save the score
    look_up = 2,      // from "my score": a name is looked up, nothing saved
};

// The program-wide values, shared by both windows.
struct Module1 {
    SaveMode save_mode = SaveMode::none;
    int16_t level = 0;   // the level's number: its row in `levels` (forms/levels.h) counted from 1
    int16_t score = 0;
};
