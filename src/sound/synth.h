#pragma once
#include <string>
#include <vector>

#include "platform/sound_output.h"

// Sounds made from notes: each a tone gliding from one pitch to another,
// with a few harmonics, placed between the ears, faded in and out so that it
// starts and stops without a click.
namespace synth {

enum class Timbre {
    pure,     // a sine: soft, for the beacon
    bright,   // a few harmonics falling away: cues
    buzz,     // odd harmonics, strong: warnings and the crash
};

struct Note {
    double start_ms = 0;
    double length_ms = 100;
    double from_hz = 440;
    double to_hz = 440;      // glides from from_hz to to_hz
    double loudness = 0.3;   // peak of the note, 0..1
    double pan = 0;          // -1 left, 0 middle, +1 right
    Timbre timbre = Timbre::bright;
};

// The notes mixed into one clip, long enough for the last to end. The clip
// never reaches full scale: if the notes add up past `headroom`, the whole
// clip is scaled down to it.
Clip render(const std::string& name, const std::vector<Note>& notes);

inline constexpr float headroom = 0.89f;   // about -1 dB
inline constexpr double fade_ms = 6;       // the shortest fade in and out

// The loudness of each ear for a place between them, equal in power.
struct EarGains {
    double left, right;
};
EarGains pan_gains(double pan);

}   // namespace synth
