/*
 * Sums the sounding clips, each at its own read position, into a float buffer for each block. It
 * clamps and scales that sum to 16-bit, and drops a clip once its last frame has been played.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

void Mixer::add(Clip clip) {
    if (clip.frames() > 0) voices_.push_back({std::move(clip), 0});
}

bool Mixer::render(int16_t* out, size_t frames) {
    sum_.assign(frames * 2, 0.0f);
    // This is taken before finished clips are erased, so the block in which the last clip ends
    // still counts as sounding.
    const bool sounding = !voices_.empty();
    for (Voice& v : voices_) {
        const size_t n = std::min(frames, v.clip.frames() - v.at);
        for (size_t i = 0; i < n * 2; ++i) sum_[i] += v.clip.samples[v.at * 2 + i];
        v.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.clip.frames(); });
    for (size_t i = 0; i < frames * 2; ++i) {
        // Clips that overlap may add up past full scale: held there rather
        // than wrapped round.
        const float s = std::clamp(sum_[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return sounding;
}
