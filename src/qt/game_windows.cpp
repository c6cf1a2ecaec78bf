#include "qt/game_windows.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "game/game.h"
#include "qt/language/words.h"
#include "qt/main_window_view.h"
#include "qt/resources.h"
#include "qt/score_window_view.h"
#include "qt/window_spot.h"

GameWindows::GameWindows(Game& game) : game_(game) {
    init_game_resources();
    main_ = std::make_unique<MainWindowView>(game);
    game_.on_change = [this] {
        main_->refresh();
        // Told once the main window is on the screen or gone as the event
        // left it, and before the score window opens or moves its focus: a
        // screen reader speaks in the order it is told, so the loss comes
        // before the score window, a look-up's result before the focus
        // lands on Back.
        tell(game_.take_announced());
        // The score window is built when the game first opens it: nothing
        // of it is needed to start.
        if (scores_ || game_.save.window.loaded) {
            scores().set_player_away(player_away());
            scores().refresh();
        }
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, main_.get(),
                     [this](QWindow* window) { keyboard_moved(window); });
    // A screen reader turns the platform's accessibility on (Orca asks for
    // it on the accessibility bus, a Windows reader by asking the windows
    // what they hold). Whatever else turns it on (an on-screen keyboard,
    // say) costs a player nothing but a few keys that leave a pause alone.
    game_.screen_reader_running = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

void GameWindows::accessibilityActiveChanged(bool active) { game_.screen_reader_running = active; }

bool GameWindows::is_game_window(QWindow* window) const {
    if (!window) return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window) continue;
        // A box or a menu of the game's belongs to one of its windows.
        for (QWidget* top = w; top; top = top->parentWidget() ? top->parentWidget()->window() : nullptr) {
            if (top == main_.get() || (scores_ && top == scores_.get())) return true;
        }
        return false;
    }
    return false;
}

bool GameWindows::player_away() const {
    // Asked as the keyboard moves: the window that has it now is known
    // before the game's windows hear that they lost it.
    if (QWindow* focus = QGuiApplication::focusWindow()) return !is_game_window(focus);
    // None of the program's: away, unless the game never had it (starting).
    return had_keyboard_;
}

void GameWindows::keyboard_moved(QWindow* window) {
    if (is_game_window(window)) had_keyboard_ = true;
    // Also held: what was told in the moment between one window of the
    // game and the next (a box closing), when none had the keyboard.
    if (player_away() || held_.empty()) return;
    // Back: told now, in the window the player came back to.
    Announcer* announcer = nullptr;
    if (scores_ && scores_->isActiveWindow()) {
        announcer = &scores_->announcer();
    } else if (main_->isVisible()) {
        announcer = &main_->announcer();
    }
    if (!announcer) return;
    for (const Text& text : std::exchange(held_, {})) announcer->announce(words(text));
}

void GameWindows::tell(const std::vector<Text>& texts) {
    if (player_away()) {
        held_.insert(held_.end(), texts.begin(), texts.end());
        // The latest are what the player needs; the game waits meanwhile,
        // so there are few.
        constexpr std::size_t kept = 16;
        if (held_.size() > kept) held_.erase(held_.begin(), held_.end() - kept);
        return;
    }
    Announcer* announcer = nullptr;
    if (main_->isVisible()) {
        announcer = &main_->announcer();
    } else if (scores_ && scores_->isVisible()) {
        announcer = &scores_->announcer();
    }
    if (!announcer) return;
    for (const Text& text : texts) announcer->announce(words(text));
}

ScoreWindowView& GameWindows::scores() {
    if (!scores_) {
        scores_ = std::make_unique<ScoreWindowView>(game_);
        scores_->open_beside(main_.get());
        scores_->set_player_away(player_away());
        scores_->refresh();
    }
    return *scores_;
}

GameWindows::~GameWindows() {
    QAccessible::removeActivationObserver(this);
    game_.on_change = nullptr;
}

QWidget* GameWindows::active_window() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (scores_ && scores_->isVisible()) return scores_.get();
    return main_.get();
}

void GameWindows::place_box(QWidget& box) {
    // The compositor places a native Wayland window; Qt ignores the move.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    const bool scores_shown = scores_ && scores_->isVisible();
    QWidget* anchor = scores_shown ? static_cast<QWidget*>(scores_.get()) : main_.get();
    if (!anchor->isVisible() || !anchor->screen()) return;
    const QRect frame = anchor->frameGeometry();
    const QRect avoid = scores_shown ? scores_->entry_area() : frame;
    // The box's own frame is not known before it is shown: its window's is
    // the same window manager's.
    const QSize whole = box.size().grownBy(frame_margins(*anchor));
    box.move(spot_near({.anchor = frame, .avoid = avoid, .room = anchor->screen()->availableGeometry()}, whole));
}
