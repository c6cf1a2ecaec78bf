#pragma once
#include <functional>

#include "platform/sound_output.h"
#include "sound/cues.h"
#include "sound/guide.h"

class Form1;

// The game's sounds: the cues for everyone and the guide for playing by ear,
// each switched on and off on its own.
class GameSounds {
public:
    explicit GameSounds(SoundOutput& output) : output_(output) {}

    bool cues_on() const { return cues_on_; }
    bool guide_on() const { return guide_on_; }
    void set_cues(bool on);
    void set_guide(bool on);
    // How loud, 0..1: modest by default.
    double volume = 0.5;

    void cue(Cue cue);
    // A game starts: its cue, and the guide from its first tick.
    void new_game();
    // After each step of a game still running.
    void after_step(const Form1& form, int interval_ms);

    // Told after a switch, to remember it.
    std::function<void()> on_switch;

private:
    SoundOutput& output_;
    bool cues_on_ = true;
    bool guide_on_ = false;
    guide::Pacer pacer_;
};

// What the guide looks at in the main window.
guide::Scene guide_scene(const Form1& form);
