#include "qt/game_windows.h"

#include <QApplication>
#include <QScreen>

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
        if (scores_ || game_.save.window.loaded) scores().refresh();
    };
}

void GameWindows::tell(const std::vector<Text>& texts) {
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
        scores_->refresh();
    }
    return *scores_;
}

GameWindows::~GameWindows() { game_.on_change = nullptr; }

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
