#pragma once
#include <cstddef>
#include <QMainWindow>
#include <vector>

#include "forms/main_window_layout.h"
#include "qt/announcer.h"
#include "qt/window_presence.h"

class Game;
class GameKeyboard;
class PlayfieldWidget;
class QAction;

// The main window "Snake": a menu bar over the playfield. It only shows the
// model of Form1 and passes the player's menu choices to Form1's procedures;
// its keys are GameKeyboard's.
class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindowView(Game& game, QWidget* parent = nullptr);

    // Makes the window follow the model; runs after every event.
    void refresh();

    PlayfieldWidget* playfield() const { return playfield_; }
    Announcer& announcer() { return announcer_; }
    GameKeyboard* keyboard() const { return keyboard_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_menus();
    void add_sound_switches(QMenu& menu);

    // An action and the model's item it shows: a control of its own, or a
    // level's item.
    struct MenuBinding {
        QAction* action;
        MenuItem MainWindowControls::*item;
        std::size_t level = 0;   // the row in `levels`, where `item` is null
    };

    Game& game_;
    PlayfieldWidget* playfield_;
    GameKeyboard* keyboard_ = nullptr;
    std::vector<MenuBinding> menus_;
    // The two sound switches, marked as the game's sounds are.
    QAction* cues_action_ = nullptr;
    QAction* guide_action_ = nullptr;
    WindowPresence presence_;
    Announcer announcer_{*this};
};
