/*
 * Turns each game cue into a clip by handing synth::render a fixed list of notes; every note's
 * loudness is a constant times `volume`, so the caller's volume scales the whole cue without
 * changing its shape.
 */
#include "sound/cues.h"

#include "sound/synth.h"

using synth::Note;
using synth::Timbre;

Clip cue_clip(Cue cue, double volume) {
    const double v = volume;
    switch (cue) {
        case Cue::new_game:
            // Each Note gives start and length in ms, starting and ending pitch in Hz, loudness,
            // pan (0, the middle) and timbre; at volume 0.5 these two notes peak at 0.25.
            return synth::render("new game", {Note{0, 110, 523, 523, 0.5 * v, 0, Timbre::bright},
                                              Note{100, 170, 784, 784, 0.5 * v, 0, Timbre::bright}});
        case Cue::meal:
            return synth::render("meal", {Note{0, 60, 880, 1320, 0.5 * v, 0, Timbre::bright},
                                          Note{55, 80, 1760, 1760, 0.4 * v, 0, Timbre::bright}});
        case Cue::lost_wall: return synth::render("lost: wall", {Note{0, 380, 330, 82, 0.6 * v, 0, Timbre::buzz}});
        case Cue::lost_body:
            return synth::render("lost: body", {Note{0, 130, 494, 494, 0.5 * v, 0, Timbre::bright},
                                                Note{130, 130, 415, 415, 0.5 * v, 0, Timbre::bright},
                                                Note{260, 260, 330, 300, 0.5 * v, 0, Timbre::bright}});
        case Cue::paused: return synth::render("paused", {Note{0, 150, 392, 392, 0.35 * v, 0, Timbre::pure}});
        case Cue::resumed:
            return synth::render("resumed", {Note{0, 80, 392, 392, 0.35 * v, 0, Timbre::pure},
                                             Note{80, 110, 523, 523, 0.35 * v, 0, Timbre::pure}});
    }
    return {};
}
