#include "qt/game_windows.h"

#include <QApplication>

#include "qt/fonts.h"
#include "qt/main_window_view.h"
#include "qt/resources.h"
#include "qt/score_window_view.h"
#include "state/game.h"

GameWindows::GameWindows(Game& game) : game_(game) {
    init_game_resources();
    fonts::load();
    main_ = std::make_unique<MainWindowView>(game);
    scores_ = std::make_unique<ScoreWindowView>(game);
    scores_->open_beside(main_.get());
    game_.on_change = [this] {
        main_->refresh();
        scores_->refresh();
    };
}

GameWindows::~GameWindows() { game_.on_change = nullptr; }

QWidget* GameWindows::active_window() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (scores_->isVisible()) return scores_.get();
    return main_.get();
}
