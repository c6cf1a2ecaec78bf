#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound_output.h"

// Mixes the clips that are sounding into blocks of 16-bit stereo frames for
// a sound device. Not thread-safe: the output's thread owns it.
class Mixer {
public:
    void add(Clip clip);
    // Fills `frames` frames (left, right) and moves on; silence where nothing
    // sounds. Returns false when nothing sounded in the block.
    bool render(int16_t* out, size_t frames);
    bool idle() const { return voices_.empty(); }
    void clear() { voices_.clear(); }

private:
    struct Voice {
        Clip clip;
        size_t at = 0;   // the next frame
    };
    std::vector<Voice> voices_;
    std::vector<float> sum_;
};
