/*
 * Routes both timers' ticks through run(), so a run-time error in a tick handler ends the game
 * like any other event's, and no tick is handled once ended_ is set.
 */
#include "state/game.h"

#include "state/runtime_error.h"

Game::Game(Services& s) : services(s), form1(*this), save(*this) {
    services.timers.bind(form1.controls.Timer1, [this] { run([this] { form1.Timer1_Timer(); }); });
    services.timers.bind(form1.controls.Timer2, [this] { run([this] { form1.Timer2_Timer(); }); });
}

void Game::Main() {
    module1.level = 2;
    form1.show();
}

void Game::run(const std::function<void()>& event) {
    if (ended_) return;
    try {
        event();
    } catch (const RunTimeError& e) {
        ended_ = true;
        services.program.fail("Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.what());
        return;
    }
    // Timers are synced only after an event that succeeded, so interval or enabled changes made by
    // a handler take effect.
    services.timers.sync();
    if (on_change) on_change();
}
