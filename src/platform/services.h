#pragma once
#include "platform/message_box.h"
#include "platform/program_control.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/sound_output.h"
#include "platform/timers.h"
#include "platform/url_opener.h"

// What the game asks of the platform. A new service is its interface in this
// folder and a field here; its Qt form (qt/services/) is made in
// app/game_app.cpp, its fake in tests/support/fakes.h (FakeServices), and
// those are the only two places that fill this in.
struct Services {
    TimerService& timers;
    MessageBox& message_box;
    SettingsStore& store;
    UrlOpener& browser;
    RandomSource& random;
    ProgramControl& program;
    // Silent unless the program gives one.
    SoundOutput& sound = SilentOutput::instance();
};
