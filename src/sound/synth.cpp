#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Harmonic n's share of a timbre; the sum stays at most 1 so that a note's
// peak is its loudness.
double harmonic(Timbre t, int n) {
    switch (t) {
        case Timbre::pure: return n == 1 ? 1.0 : 0.0;
        case Timbre::bright: return n == 1 ? 0.62 : n == 2 ? 0.23 : n == 3 ? 0.1 : n == 4 ? 0.05 : 0.0;
        case Timbre::buzz: return n % 2 == 1 && n <= 7 ? 0.56 / n : 0.0;
    }
    return 0.0;
}

// Rises over the fade, falls over the rest: a short attack, then a decay
// that ends in a fade to zero.
double envelope(double t_ms, double length_ms) {
    const double fade = std::min(fade_ms, length_ms / 4);
    if (t_ms < fade) return t_ms / fade;
    const double tail = std::min(fade * 3, length_ms / 3);
    const double decay = 1.0 - 0.35 * (t_ms - fade) / std::max(1.0, length_ms - fade);
    if (t_ms > length_ms - tail) return decay * std::max(0.0, (length_ms - t_ms) / tail);
    return decay;
}

}   // namespace

EarGains pan_gains(double pan) {
    const double p = std::clamp(pan, -1.0, 1.0);
    const double angle = (p + 1) * std::numbers::pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

Clip render(const std::string& name, const std::vector<Note>& notes) {
    double end_ms = 0;
    for (const Note& n : notes) end_ms = std::max(end_ms, n.start_ms + n.length_ms);
    const auto frames = static_cast<size_t>(std::ceil(end_ms * Clip::rate / 1000.0));
    Clip clip{name, std::vector<float>(frames * 2, 0.0f)};

    for (const Note& n : notes) {
        const auto first = static_cast<size_t>(n.start_ms * Clip::rate / 1000.0);
        const auto count = static_cast<size_t>(n.length_ms * Clip::rate / 1000.0);
        const EarGains ears = pan_gains(n.pan);
        // Equal power puts a centred note at 0.707 in each ear; scaled back
        // so that a note's loudness is what the louder ear gets at most.
        const double scale = n.loudness / std::max(ears.left, ears.right);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < frames; ++i) {
            const double t_ms = 1000.0 * static_cast<double>(i) / Clip::rate;
            const double hz = n.from_hz + (n.to_hz - n.from_hz) * t_ms / n.length_ms;
            phase += 2 * std::numbers::pi * hz / Clip::rate;
            double wave = 0;
            for (int h = 1; h <= 7; ++h) {
                const double share = harmonic(n.timbre, h);
                // A harmonic above the clip's highest pitch would fold back.
                if (share > 0 && hz * h < Clip::rate / 2.0) wave += share * std::sin(phase * h);
            }
            const double v = wave * envelope(t_ms, n.length_ms) * scale;
            clip.samples[2 * (first + i)] += static_cast<float>(v * ears.left);
            clip.samples[2 * (first + i) + 1] += static_cast<float>(v * ears.right);
        }
    }

    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    if (peak > headroom) {
        const float k = headroom / peak;
        for (float& s : clip.samples) s *= k;
    }
    return clip;
}

}   // namespace synth
