#pragma once
#include "platform/sound_output.h"

// The game's cues: short, each its own shape, so that a player tells them
// apart without looking.
enum class Cue {
    new_game,    // two notes up
    meal,        // a bright chirp
    lost_wall,   // a low falling crash
    lost_body,   // three falling notes
    paused,      // one soft note
    resumed,     // one soft note, then one higher
};

// The cue's sound, `volume` (0..1) of its full loudness.
Clip cue_clip(Cue cue, double volume);
