#pragma once
#include <memory>
#include <string>

#include "audio/threaded_output.h"

// A playback stream through the system's waveOut (winmm): on every Windows,
// and under Wine, which plays it through its own sound driver.
std::unique_ptr<SoundDevice> open_winmm_device(std::string& why);
void prepare_winmm_device();
