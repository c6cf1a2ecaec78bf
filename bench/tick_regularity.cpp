// Tick regularity on Hard with the real windows and Qt timers: intervals
// between ticks over a stretch of play, with a key held down all the time
// (auto-repeat presses arrive about 30 times a second). Run under a display,
// e.g. xvfb-run -a tick_regularity [seconds].
// With --guide the guide is on and its sounds are played by the game's own
// output (on Linux through PULSE_SERVER's sound server), as in the game:
// bench/with_null_sink.py xvfb-run -a tick_regularity 10 --guide
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <vector>

#include "audio/threaded_output.h"
#include "game/checked_arith.h"
#include "qt/game_windows.h"
#include "qt/main_window_view.h"
#include "qt/playfield_widget.h"
#include "qt/services/qt_timer_service.h"
#include "support/fakes.h"
#ifdef SNAKE_PULSE_SOUND
#include "audio/pulse_device.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The real timers, noting when the tick fires.
class TimedTimers : public TimerService {
public:
    void bind(const Timer& timer, std::function<void()> on_fire) override {
        const bool tick = bound_++ == 0;   // the tick is bound first
        real.bind(timer, [this, tick, on_fire = std::move(on_fire)] {
            if (tick) ticks.push_back(Clock::now());
            on_fire();
        });
    }
    void sync() override { real.sync(); }

    QtTimerService real;
    std::vector<Clock::time_point> ticks;

private:
    int bound_ = 0;
};

// Counts the clips the game plays, and plays them.
class CountedOutput : public SoundOutput {
public:
    explicit CountedOutput(SoundOutput& out) : out_(out) {}
    void play(const Clip& clip) override {
        ++played;
        out_.play(clip);
    }
    int played = 0;

private:
    SoundOutput& out_;
};

void post_key(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat) {
    QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::NoModifier, QString(), repeat));
}

}   // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool guide = argc > 2 && std::strcmp(argv[2], "--guide") == 0;

    TimedTimers timers;
    FakeServices fakes;
#ifdef SNAKE_PULSE_SOUND
    ThreadedOutput sound{open_pulse_device, prepare_pulse_device};
#else
    SilentOutput& sound = SilentOutput::instance();
#endif
    CountedOutput counted{sound};
    Game game{fakes.services({.timers = &timers, .sound = guide ? &counted : nullptr})};
    GameWindows windows{game};
    game.run([&] { game.Main(); });
    game.run([&] { game.form1.MNUlevels_Click(2); });   // Hard
    if (guide) game.sounds.set_guide(true);
    game.run([&] { game.form1.MNUnew_Click(); });
    QWidget* playfield = windows.main().playfield();

    // Keeps the snake going round the field, by the arrow keys, so the game
    // lasts; and holds Space down the whole time.
    QTimer pilot;
    pilot.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pilot, &QTimer::timeout, [&] {
        const Form1& f = game.form1;
        const auto& s = f.controls.snake;
        const Segment* front = &s[0];
        for (int i = 0; i <= f.added + 8; ++i)
            if (s[i].tag == 0) front = &s[i];
        Qt::Key turn = Qt::Key_unknown;
        if (f.dx == 1 && front->left > 3700) turn = Qt::Key_Down;
        if (f.dy == 1 && front->top > 3400) turn = Qt::Key_Left;
        if (f.dx == -1 && front->left < 700) turn = Qt::Key_Up;
        if (f.dy == -1 && front->top < 1300) turn = Qt::Key_Right;
        if (turn != Qt::Key_unknown) {
            post_key(playfield, QEvent::KeyPress, turn, false);
            post_key(playfield, QEvent::KeyRelease, turn, false);
        }
    });
    pilot.start(2);
    QTimer held;
    QObject::connect(&held, &QTimer::timeout, [&] { post_key(playfield, QEvent::KeyPress, Qt::Key_Space, true); });
    post_key(playfield, QEvent::KeyPress, Qt::Key_Space, false);
    held.start(33);

    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    const auto start = Clock::now();
    app.exec();
    const double elapsed_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::vector<double> gaps;
    for (size_t i = 1; i < timers.ticks.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(timers.ticks[i] - timers.ticks[i - 1]).count());
    if (gaps.size() < 10) {
        std::printf("too few ticks: %zu\n", timers.ticks.size());
        return 1;
    }
    std::sort(gaps.begin(), gaps.end());
    const double median = gaps[gaps.size() / 2];
    const double p99 = gaps[gaps.size() * 99 / 100];
    const double span_ms =
        std::chrono::duration<double, std::milli>(timers.ticks.back() - timers.ticks.front()).count();
    const long expected = std::lround(span_ms / 10.0) + 1;
    if (guide) std::printf("guide on; sounds played: %d\n", counted.played);
    std::printf("ticks %zu in %.0f ms (run %.0f ms); still playing: %s\n", timers.ticks.size(), span_ms, elapsed_ms,
                is_true(game.form1.playing) ? "yes" : "no");
    std::printf("interval median %.3f ms (goal 10 +- 0.3)   p99 %.3f ms (goal <= 12)   max %.3f ms\n", median, p99,
                gaps.back());
    std::printf("ticks lost against the 10 ms clock: %ld\n",
                std::max(0L, expected - static_cast<long>(timers.ticks.size())));
    return 0;
}
