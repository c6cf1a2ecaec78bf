#pragma once
#include <memory>
#include <string>

#include "audio/threaded_output.h"

// A playback stream on the desktop's sound server (PulseAudio, or
// PipeWire's PulseAudio service), through libpulse-simple, which is loaded
// by prepare_pulse_device() or when the first sound is played.
std::unique_ptr<SoundDevice> open_pulse_device(std::string& why);
void prepare_pulse_device();
