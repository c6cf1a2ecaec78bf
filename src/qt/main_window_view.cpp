#include "qt/main_window_view.h"

#include <functional>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "forms/levels.h"
#include "game/game.h"
#include "qt/game_keyboard.h"
#include "qt/language/words.h"
#include "qt/level_action.h"
#include "qt/menu_bar_style.h"
#include "qt/menu_title.h"
#include "qt/pictures.h"
#include "qt/playfield_widget.h"

namespace {

enum class Place { bar, level_menu };

// One menu item of the design: its control in the model, the command it
// runs, the name it goes by, and where it sits.
struct MenuEntry {
    MenuItem MainWindowControls::*item;
    void (Form1::*command)();
    const char* object_name;
    Place place;
};

// The menu bar, in the design's order; the Level menu holds the levels.
const MenuEntry menu_table[] = {
    {&MainWindowControls::MNUnew, &Form1::MNUnew_Click, "MNUnew", Place::bar},
    {&MainWindowControls::MNUlevel, nullptr, "MNUlevel", Place::level_menu},
    {&MainWindowControls::MNUscore, &Form1::MNUscore_Click, "MNUscore", Place::bar},
    {&MainWindowControls::MNUmenu, &Form1::MNUmenu_Click, "MNUmenu", Place::bar},
    {&MainWindowControls::MNUexit, &Form1::MNUexit_Click, "MNUexit", Place::bar},
};

}   // namespace

MainWindowView::MainWindowView(Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      playfield_(new PlayfieldWidget(game.form1, this)) {
    setObjectName(QStringLiteral("Form1"));
    //: The game's name: the main window's title, and the name on the desktop.
    setWindowTitle(words(TR("MainWindow", "Snake")));
    setAccessibleName(windowTitle());
    setWindowIcon(pictures::window_icon());
    setCentralWidget(playfield_);
    // The playfield holds the keyboard, so it has it back when the menus let go.
    playfield_->setFocusPolicy(Qt::StrongFocus);
    playfield_->setFocus(Qt::OtherFocusReason);
    build_menus();
    // The client area has one size; the window is as big as it and the menus.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keyboard_ = new GameKeyboard(game_, *this, *menuBar(), *playfield_);
    // What the playfield tells on a screen reader's "where am I".
    keyboard_->tell_where = [this] { announcer_.announce(playfield_->accessibleDescription()); };
    refresh();
}

void MainWindowView::build_menus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);   // the menus belong in the window, as designed
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    // One choice of three: the style draws a single mark, nothing beside the others.
    auto* levels_group = new QActionGroup(this);
    levels_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    const MainWindowControls& c = game_.form1.controls;
    auto bind = [this](QAction* action, const char* name, MenuBinding binding, const std::function<void()>& command) {
        action->setObjectName(QString::fromLatin1(name));
        action->setMenuRole(QAction::NoRole);
        if (command) {
            connect(action, &QAction::triggered, this, [this, command] { game_.run(command); });
        }
        binding.action = action;
        menus_.push_back(binding);
    };
    auto command_of = [this](void (Form1::*command)()) -> std::function<void()> {
        if (!command) return {};
        return [this, command] { (game_.form1.*command)(); };
    };
    for (const MenuEntry& entry : menu_table) {
        const QString caption = caption_words("Menu", (c.*entry.item).caption);
        if (entry.place == Place::bar) {
            bind(bar->addAction(caption), entry.object_name, {nullptr, entry.item}, command_of(entry.command));
            continue;
        }
        QMenu* level_menu = bar->addMenu(caption);
        level_menu->setObjectName(QStringLiteral("MNUlevel_menu"));
        bind(level_menu->menuAction(), entry.object_name, {nullptr, entry.item}, command_of(entry.command));
        //: What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu
        //: (the others are commands). The role's word as your screen reader says it.
        describe_menu_title(*bar, *level_menu->menuAction(), words(TR("Menu", "menu")));
        for (std::size_t i = 0; i < level_count; ++i) {
            // The model sets the marks, so Qt's own toggling on a click is
            // undone by the next refresh.
            auto* action = new LevelAction(caption_words("Level", c.MNUlevels[i].caption), level_menu);
            level_menu->addAction(action);
            levels_group->addAction(action);
            const auto index = static_cast<int16_t>(i);
            bind(action, levels[i].item_name, {nullptr, nullptr, i},
                 [this, index] { game_.form1.MNUlevels_Click(index); });
        }
        add_sound_switches(*level_menu);
    }
}

void MainWindowView::add_sound_switches(QMenu& menu) {
    // Under the levels: the menu bar has no room for a sixth title. F7 and
    // F8 switch them in a game, when the menu is closed to changes.
    menu.addSeparator();
    auto add = [&](const QString& text, const char* name, void (Form1::*command)()) {
        auto* action = menu.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this,
                [this, command] { game_.run([this, command] { (game_.form1.*command)(); }); });
        return action;
    };
    //: Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.
    cues_action_ = add(words(TR("Menu", "Sound")) + QStringLiteral("\tF7"), "MNUsound", &Form1::switch_cues);
    //: Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does
    //: the same.
    guide_action_ = add(words(TR("Menu", "Play by ear")) + QStringLiteral("\tF8"), "MNUguide", &Form1::switch_guide);
}

void MainWindowView::refresh() {
    const MainWindowControls& c = game_.form1.controls;
    for (const MenuBinding& m : menus_) {
        const MenuItem& item = m.item ? c.*(m.item) : c.MNUlevels[m.level];
        m.action->setEnabled(item.enabled);
        if (m.action->isCheckable()) m.action->setChecked(item.checked);
    }
    if (cues_action_) cues_action_->setChecked(game_.sounds.cues_on());
    if (guide_action_) guide_action_->setChecked(game_.sounds.guide_on());
    playfield_->update_description();
    playfield_->refresh();
    presence_.follow(*this, game_.form1.window);
}

void MainWindowView::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The keys go elsewhere now, or the window went down to the task bar:
    // the game waits for the player.
    const bool left = (event->type() == QEvent::ActivationChange && !isActiveWindow()) ||
                      (event->type() == QEvent::WindowStateChange && isMinimized());
    if (left && !game_.ended()) game_.run([this] { game_.form1.Form_Deactivate(); });
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    if (!game_.ended()) game_.run([this] { game_.form1.close_box(); });
    if (game_.ended()) {
        event->accept();
    } else {
        event->ignore();
    }
}
