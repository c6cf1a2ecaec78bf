#include "game/game.h"

#include "game/runtime_error.h"

namespace {
struct Counted {
    explicit Counted(int& n) : n_(n) { ++n_; }
    ~Counted() { --n_; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int& n_;
};
}   // namespace

int Game::ModalBoxes::ask_yes_no(const Text& text, const Text& title, const Text& spoken) {
    Counted open(open_);
    return boxes_.ask_yes_no(text, title, spoken);
}

void Game::ModalBoxes::inform(const Text& text, const Text& title) {
    Counted open(open_);
    boxes_.inform(text, title);
}

Game::Game(Services& s)
    : boxes_(s.message_box),
      services{s.timers, boxes_, s.store, s.browser, s.random, s.program, s.sound},
      form1(*this),
      save(*this) {
    services.timers.bind(form1.controls.Timer1, [this] { run_timer([this] { form1.Timer1_Timer(); }); });
    services.timers.bind(form1.controls.Timer2, [this] { run_timer([this] { form1.Timer2_Timer(); }); });
}

void Game::Main() {
    module1.level = 2;
    form1.show();
}

void Game::run(const std::function<void()>& event) {
    if (boxes_.open()) {
        // Nothing happens; the views still put back what the toolkit may
        // have changed on its own (a menu item's check mark).
        if (on_change && !ended_) on_change();
        return;
    }
    run_timer(event);
}

void Game::run_timer(const std::function<void()>& event) {
    if (ended_) return;
    // Without views nothing takes what was told: an event starts afresh.
    if (depth_ == 0) announced_.clear();
    Counted running(depth_);
    try {
        event();
    } catch (const RunTimeError& e) {
        ended_ = true;
        //: The message of an error that ends the program: %1 its number, %2 what went wrong.
        services.program.fail(
            {TR("RunTimeError", "Run-time error '%1':\n\n%2"), {Text::value(std::to_string(e.number())), e.message()}});
        return;
    }
    services.timers.sync();
    if (on_change) on_change();
}
