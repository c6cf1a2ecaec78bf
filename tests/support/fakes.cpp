/*
 * Implements the test doubles declared in fakes.h. A virtual clock fires bound timers in due order
 * as a test advances time. A message box records each question and replays scripted answers. An
 * in-memory settings store keys values by case-folded names. A random source replays scripted
 * numbers before falling back to a fixed generator. Because advance never reads a Timer, sync must
 * run after a timer changes for its new interval or start to take effect.
 */
#include "support/fakes.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

void VirtualClock::bind(const Timer& timer, std::function<void()> on_fire) {
    timers_.push_back({&timer, std::move(on_fire)});
}

void VirtualClock::sync() {
    for (Bound& b : timers_) {
        const Timer& t = *b.timer;
        if (!t.enabled()) {
            b.running = false;
            continue;
        }
        // The countdown restarts only when the timer was stopped or its period_start stamp
        // changed. A repeated sync with the same stamp keeps the pending due time, so it does not
        // postpone firing.
        if (!b.running || b.stamp != t.period_start()) {
            b.running = true;
            b.stamp = t.period_start();
            b.interval = t.interval();
            b.due = now_ + b.interval;
        }
    }
}

void VirtualClock::advance(int64_t ms) {
    const int64_t target = now_ + ms;
    for (;;) {
        int next = -1;
        for (size_t i = 0; i < timers_.size(); ++i) {
            const Bound& b = timers_[i];
            // Picks the earliest due time that is no later than target. The strict < gives ties to
            // the lower bind index: two timers both due at 100 fire as index 0, then 1.
            if (b.running && b.due <= target && (next < 0 || b.due < timers_[next].due)) next = static_cast<int>(i);
        }
        if (next < 0) break;
        Bound& b = timers_[next];
        // Time jumps to the due moment before the callback runs, so sounds and restarts see the
        // firing time.
        now_ = b.due;
        // The next due time is set before fire(), so a restart made inside the callback through
        // sync overwrites it.
        b.due += b.interval;
        fired.emplace_back(now_, next);
        b.fire();
    }
    // Time reaches target even when nothing fires.
    now_ = target;
}

int FakeMessageBox::show_question(const Text& text, const Text& title, const Text& spoken_text) {
    asked.emplace_back(text.english(), title.english());
    spoken.push_back(spoken_text.english());
    asked_texts.push_back(text);
    if (while_open) while_open();
    // An empty answers queue answers yes.
    if (answers.empty()) return yes;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

void FakeMessageBox::show_information(const Text& text, const Text& title) {
    informed.emplace_back(text.english(), title.english());
    informed_texts.push_back(text);
}

namespace {
std::string fold(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}
std::string address(const std::string& app, const std::string& section, const std::string& key) {
    // The 0x1f separator keeps ("a", "bc") apart from ("ab", "c").
    return fold(app) + '\x1f' + fold(section) + '\x1f' + fold(key);
}
}   // namespace

StoreRead MemoryStore::read(const std::string& app, const std::string& section, const std::string& key) {
    Text told;
    // Swapping hands the pending notice out once and clears it, even when the call then throws.
    std::swap(told, notice);
    if (fail_reads)
        throw StoreError(failure.empty() ? Text::value("The store cannot be read.") : failure).with_notice(told);
    const auto it = values.find(address(app, section, key));
    return {it == values.end() ? std::string() : it->second, told};
}

Text MemoryStore::write(const std::vector<SettingWrite>& v) {
    Text told;
    std::swap(told, notice);
    if (fail_writes)
        throw StoreError(failure.empty() ? Text::value("The store cannot be written.") : failure).with_notice(told);
    // Counts successful write calls, not the values written.
    ++writes;
    for (const SettingWrite& w : v) values[address(w.app, w.section, w.key)] = w.value;
    return told;
}

float ScriptedRandom::next() {
    if (!numbers.empty()) {
        const float r = numbers.front();
        numbers.pop_front();
        return r;
    }
    fallback_state = fallback_state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 24 bits of the state and scales them by 2^-24, giving a value in [0, 1).
    return static_cast<float>(fallback_state >> 40) * (1.0f / 16777216.0f);
}

const Segment& TestGame::by_order(int order) {
    // Only slots 0 through added + 8 are searched.
    const int last = game.form1.added + 8;
    for (int i = 0; i <= last; ++i) {
        if (c().snake[i].tag == order) return c().snake[i];
    }
    throw std::logic_error("no segment has that order number");
}

void TestGame::level(const std::string& caption) {
    for (std::size_t i = 0; i < level_count; ++i) {
        if (levels[i].caption == caption) {
            // The menu item's index is the level's position in levels.
            game.run([&] { game.form1.MNUlevels_Click(static_cast<int16_t>(i)); });
            return;
        }
    }
    throw std::invalid_argument("no level named " + caption);
}

std::vector<std::string> FakeSound::names() const {
    std::vector<std::string> all;
    for (const Played& p : played) all.push_back(p.clip.name);
    return all;
}
