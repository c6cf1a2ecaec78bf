#include "app/game_app.h"

#include <future>
#include <QApplication>
#include <QScreen>

#include <QTimer>

#ifdef SNAKE_SESSION_BUS_AHEAD
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

#include "app/sound_choices.h"
#include "app/store_on_first_use.h"
#include "audio/threaded_output.h"
#include "game/game.h"
#include "platform/clock_random.h"
#ifdef SNAKE_PULSE_SOUND
#include "audio/pulse_device.h"
#endif
#ifdef SNAKE_WINMM_SOUND
#include "audio/winmm_device.h"
#endif
#include "qt/after_first_frame.h"
#include "qt/drawn_ahead.h"
#include "qt/first_frame_exit.h"
#include "qt/fonts.h"
#include "qt/game_windows.h"
#include "qt/language/language.h"
#include "qt/language/words.h"
#include "qt/main_window_view.h"
#include "qt/playfield_widget.h"
#include "qt/resources.h"
#include "qt/services/qt_message_box.h"
#include "qt/services/qt_program_control.h"
#include "qt/services/qt_timer_service.h"
#include "qt/services/qt_url_opener.h"
#include "qt/startup_stages.h"

#ifndef SNAKE_APP_ID
#error "SNAKE_APP_ID must be defined by the build (the CMake variable)"
#endif

struct GameApp::Parts {
    QtTimerService timers;
    QtMessageBox message_box{[this] { return windows ? windows->active_window() : nullptr; }};
    StoreOnFirstUse store;
    QtUrlOpener browser;
    ClockRandom random;
    QtProgramControl program;
#if defined(SNAKE_PULSE_SOUND)
    ThreadedOutput sound{open_pulse_device, prepare_pulse_device};
#elif defined(SNAKE_WINMM_SOUND)
    ThreadedOutput sound{open_winmm_device, prepare_winmm_device};
#else
    SilentOutput sound;
#endif
    Services services{timers, message_box, store, browser, random, program, sound};
    Game game{services};
    std::unique_ptr<GameWindows> windows = std::make_unique<GameWindows>(game);
};

GameApp::GameApp() : parts_(std::make_unique<Parts>()) {
    Game& game = parts_->game;
    parts_->message_box.before_open = [&game] {
        if (game.on_change) game.on_change();
    };
    parts_->message_box.place = [this](QWidget& box) { parts_->windows->place_box(box); };
}

GameApp::~GameApp() = default;

int GameApp::exec(std::future<bool> screen_reader) {
    Game& game = parts_->game;
    QWidget* playfield = parts_->windows->main().playfield();
#if defined(SNAKE_PULSE_SOUND) || defined(SNAKE_WINMM_SOUND)
    // The sound system readied once the first frame is out, unless the
    // player has both switches off (read by then, as a rule). Installed before the
    // exit that start-up measurements ask for: Qt runs the filter installed
    // last first, so a measured run ends before this.
    after_first_frame(playfield, [this] {
        const GameSounds& sounds = parts_->game.sounds;
        if (sounds.cues_on() || sounds.guide_on()) parts_->sound.prepare();
    });
#endif
    exit_after_first_frame_if_asked(playfield);
    game.run([&] { game.Main(); });
    mark_stage("shown");
    if (game.ended()) return 0;
    // The sound switches, once the first frame is on its way: the answer of
    // the accessibility bus is ready by then, or soon.
    QTimer::singleShot(0, [&game, &screen_reader] {
        const bool reader = screen_reader.valid() && screen_reader.get();
        keep_sound_choices(game.sounds, reader);
    });
    return QApplication::exec();
}

void name_application() {
    QApplication::setApplicationName(QStringLiteral("snake"));
    // Wayland matches the window to its desktop entry (and icon) by this name.
    QApplication::setDesktopFileName(QStringLiteral(SNAKE_APP_ID));
}

std::string words_for_terminal(const Text& text) {
    // The command line answers before the game's application exists; a
    // bare core application is enough for the translations.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "snake";
        static char* argv[] = {name, nullptr};
        static QCoreApplication core(argc, argv);
        init_game_resources();
        language::install();
    }
    return words(text).toLocal8Bit().toStdString();
}

namespace {
// Reaching the session bus can mean starting a program that finds or starts
// it (dbus-launch), which the accessibility bridge and the menu bar's
// platform code then wait for on the way to the first frame. Asked for on
// another thread at once, the bus is reached while the fonts are read; then
// whether a screen reader runs (the guide's default), on the same thread.
std::future<bool> reach_session_bus() {
#ifdef SNAKE_SESSION_BUS_AHEAD
    return std::async(std::launch::async, [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return false;
        QDBusMessage get =
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
        // Bounded: a bus that does not answer means no screen reader.
        const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
        return reply.arguments().first().value<QDBusVariant>().variant().toBool();
    });
#else
    return {};
#endif
}
}   // namespace

int run_game(int& argc, char** argv) {
    QApplication app(argc, argv);
    mark_stage("application");
    // Waited for before the application ends.
    std::future<bool> bus = reach_session_bus();
    name_application();
    // Before any window is made: each takes its words as it is built.
    language::install();
    // Windows are hidden and shown by the game; only Exit ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    init_game_resources();
    // The status line's face and the title's, registered before any widget
    // looks up a font: registering later makes Qt build its font list a
    // second time.
    fonts::font_for(designed_main_window().score1lbl.font);
    drawn_ahead::register_fonts();
    mark_stage("fonts");
    // The first frame's text, drawn meanwhile on another thread for the
    // screen the window opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        drawn_ahead::start(QGuiApplication::layoutDirection(), screen->devicePixelRatio());
    GameApp game;
    mark_stage("windows built");
    const int status = game.exec(std::move(bus));
    // Not left running past the application's end, whatever happened.
    drawn_ahead::drop();
    return status;
}
