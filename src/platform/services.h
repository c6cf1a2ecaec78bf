#pragma once
#include "platform/message_box.h"
#include "platform/program_control.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/sound_output.h"
#include "platform/timers.h"
#include "platform/url_opener.h"

// What the game asks of the platform.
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
