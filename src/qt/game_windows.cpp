#include "qt/game_windows.h"

#include <QApplication>

#include "game/game.h"
#include "qt/main_window_view.h"
#include "qt/resources.h"
#include "qt/score_window_view.h"

GameWindows::GameWindows(Game& game) : game_(game) {
    init_game_resources();
    main_ = std::make_unique<MainWindowView>(game);
    game_.on_change = [this] {
        main_->refresh();
        // The score window is built when the game first opens it: nothing
        // of it is needed to start.
        if (scores_ || game_.save.window.loaded) scores().refresh();
    };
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
