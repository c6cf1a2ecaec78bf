#pragma once
#include <string>
#include <vector>

// A short sound, ready to play: stereo frames, left then right, each sample
// in [-1, 1], at `Clip::rate` frames a second.
struct Clip {
    static constexpr int rate = 22050;
    std::string name;             // what it is ("meal", "beacon"), for logs and tests
    std::vector<float> samples;   // interleaved left, right

    size_t frames() const { return samples.size() / 2; }
};

// Plays sounds through the desktop's sound server. A clip starts at once,
// over whatever is still sounding (the two are mixed). An output that cannot
// play (no server, no device) stays silent: the game goes on regardless.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const Clip& clip) = 0;
};

// An output that plays nothing: for a platform with no sound, or a program
// that was not given one.
class SilentOutput : public SoundOutput {
public:
    void play(const Clip& /*clip*/) override {}
    static SilentOutput& instance() {
        static SilentOutput silent;
        return silent;
    }
};
