#pragma once
#include <cstdint>

// The program-wide values, shared by both windows.
struct Module1 {
    int16_t save_mode = 0;   // 1: score window opened after a loss; 2: from "my score"
    int16_t level = 0;       // 1 Easy, 2 Medium, 3 Hard
    int16_t score = 0;
};
