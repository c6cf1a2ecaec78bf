#pragma once
// Test doubles for the platform services, and a game wired to them.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "game/game.h"
#include "game/key_codes.h"
#include "platform/services.h"

// Fires the game's timers in time order without real waiting.
class VirtualClock : public TimerService {
public:
    void bind(const Timer& timer, std::function<void()> on_fire) override;
    void sync() override;

    // Moves time forward, firing every timer that falls due on the way.
    void advance(int64_t ms);
    int64_t now() const { return now_; }
    // Milliseconds at which each bound timer fired, in order (index = bind order).
    std::vector<std::pair<int64_t, int>> fired;

private:
    struct Bound {
        const Timer* timer;
        std::function<void()> fire;
        bool running = false;
        uint64_t stamp = 0;
        int interval = 0;
        int64_t due = 0;
    };
    std::vector<Bound> timers_;
    int64_t now_ = 0;
};

class FakeMessageBox : public MessageBox {
public:
    std::deque<int> answers;            // default: yes
    std::function<void()> while_open;   // runs while the question is open
    // Text and title of each box, in English.
    std::vector<std::pair<std::string, std::string>> asked, informed;
    std::vector<std::string> spoken;                 // what each question tells a screen reader
    std::vector<Text> asked_texts, informed_texts;   // the texts themselves

protected:
    int show_question(const Text& text, const Text& title, const Text& spoken) override;
    void show_information(const Text& text, const Text& title) override;
};

// An in-memory store: names fold to lower case, values exact.
class MemoryStore : public SettingsStore {
public:
    StoreRead read(const std::string& app, const std::string& section, const std::string& key) override;
    Text write(const std::vector<SettingWrite>& values) override;

    bool fail_writes = false;
    bool fail_reads = false;
    Text notice;    // what the next call hands out with its result (or its failure)
    Text failure;   // what a failing call says (the fake's own words when empty)
    int writes = 0;
    std::map<std::string, std::string> values;
};

class FakeBrowser : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }
    bool succeed = true;
    std::vector<std::string> opened;
};

// Plays back given numbers; after they run out, a fixed sequence.
class ScriptedRandom : public RandomSource {
public:
    void reseed_from_clock() override { ++reseeds; }
    float next() override;
    std::deque<float> numbers;
    int reseeds = 0;
    uint64_t fallback_state = 12345;
};

class FakeProgram : public ProgramControl {
public:
    void end() override { ended = true; }
    void fail(const Text& message) override {
        failure = message.english();
        failed = true;
    }
    bool ended = false;
    bool failed = false;
    std::string failure;
};

// Records each clip asked for, with the virtual clock's time.
class FakeSound : public SoundOutput {
public:
    explicit FakeSound(const VirtualClock& clock) : clock_(clock) {}
    void play(const Clip& clip) override { played.push_back({clock_.now(), clip}); }
    struct Played {
        int64_t at_ms;
        Clip clip;
    };
    std::vector<Played> played;
    // The names of the clips played, in order.
    std::vector<std::string> names() const;

private:
    const VirtualClock& clock_;
};

// Real services for a test game to use instead of the fakes; the fakes where
// null.
struct RealServices {
    TimerService* timers = nullptr;
    SettingsStore* store = nullptr;
    RandomSource* random = nullptr;
    SoundOutput* sound = nullptr;
};

// Every service as a fake, the clock virtual: the one way a test makes the
// game's services. A test that needs a real one (Qt's timers, a store on
// disk, the game's own random numbers, a benchmark's sound output) hands it
// to services(), which puts it in the fake's place. A new service: its fake
// here, and its line in services().
struct FakeServices {
    VirtualClock clock;
    FakeMessageBox message_box;
    MemoryStore store;
    FakeBrowser browser;
    ScriptedRandom random;
    FakeProgram program;
    FakeSound sound{clock};

    Services services(RealServices real = {}) {
        return {real.timers ? *real.timers : clock,  message_box, real.store ? *real.store : store, browser,
                real.random ? *real.random : random, program,     real.sound ? *real.sound : sound};
    }
};

// A game on fakes, started as the program starts.
struct TestGame : FakeServices {
    Game game{services()};
    Form1& f = game.form1;
    MainWindowControls& c() { return game.form1.controls; }

    // What the game told a player who does not see the screen, as the views
    // would take it after each event.
    std::vector<std::string> told;

    TestGame() {
        game.on_change = [this] {
            for (const Text& text : game.take_announced()) told.push_back(text.english());
        };
        game.run([this] { game.Main(); });
    }

    // Outside events, each through the event boundary.
    void key_down(int16_t code, int16_t shift = 0) {
        game.run([&] { game.form1.Form_KeyDown(code, shift); });
    }
    void key_up(int16_t code, int16_t shift = 0) {
        game.run([&] { game.form1.Form_KeyUp(code, shift); });
    }
    void press(int16_t code) {
        key_down(code);
        key_up(code);
    }
    void menu(void (Form1::*command)()) {
        game.run([&] { (game.form1.*command)(); });
    }
    void new_game() { menu(&Form1::MNUnew_Click); }
    // The Level menu's item of the level with this caption ("Easy").
    void level(const std::string& caption);
    // Runs whole ticks of the current interval.
    void ticks(int n) { clock.advance(static_cast<int64_t>(n) * c().Timer1.interval()); }
    // From a new game, a tight turn back into the body: up, left, down after
    // nine steps right. The step into the body is the last tick run.
    void turn_into_the_body() {
        new_game();
        ticks(9);
        for (const int16_t key : {vk::up, vk::left, vk::down}) {
            key_down(key);
            ticks(1);
        }
    }
    // Types into the score window's name box and presses a key there.
    void type_name(const std::string& name) { game.save.controls.name_txt.text = name; }
    void score_key(int16_t code, int16_t shift = 0) {
        game.run([&] { game.save.name_txt_KeyDown(code, shift); });
    }
    // The segment whose order number is `order`.
    const Segment& by_order(int order);
};
