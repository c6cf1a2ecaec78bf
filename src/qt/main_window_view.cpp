#include "qt/main_window_view.h"

#include <memory>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>

#include "qt/key_map.h"
#include "qt/pictures.h"
#include "qt/playfield_widget.h"
#include "state/game.h"

namespace {
// How long a key release waits for a press that would make it a repeat; the
// X server sends the two together.
constexpr int repeat_pair_wait_ms = 40;

// The desktop's style, with the menu bar taking the keyboard as on Windows:
// arrows move, Enter or Down opens and chooses, Escape leaves.
class KeyboardMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

bool is_menu_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F10) return held == Qt::NoModifier;
    // Alt going down carries its own modifier; AltGr, Ctrl+Alt and the like are no menu key.
    return event.key() == Qt::Key_Alt && (held == Qt::AltModifier || held == Qt::NoModifier);
}
}   // namespace

MainWindowView::MainWindowView(Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      playfield_(new PlayfieldWidget(game.form1, this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Snake"));
    setAccessibleName(QStringLiteral("Snake"));
    setWindowIcon(pictures::window_icon());
    setCentralWidget(playfield_);
    // The playfield holds the keyboard, so it has it back when the menus let go.
    playfield_->setFocusPolicy(Qt::StrongFocus);
    playfield_->setFocus(Qt::OtherFocusReason);
    build_menus();
    // The client area has one size; the window is as big as it and the menus.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
    // X11 repeats a held key as release-press pairs with one time stamp, and
    // Qt marks the release as a repeat only when the press has already come
    // in. So releases wait a moment here for such a press: a held F2 must
    // start one game, at the real release.
    hold_back_releases_ = QGuiApplication::platformName() == QLatin1String("xcb");
    release_timer_.setSingleShot(true);
    release_timer_.setInterval(repeat_pair_wait_ms);
    connect(&release_timer_, &QTimer::timeout, this, &MainWindowView::pass_held_release);
    refresh();
}

void MainWindowView::build_menus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);   // the menus belong in the window, as designed
    auto* style = new KeyboardMenuStyle;
    style->setParent(bar);
    bar->setStyle(style);
    const MainWindowControls& c = game_.form1.controls;
    auto caption = [](const MenuItem& item) { return QString::fromStdString(item.caption); };

    add_item(bar->addAction(caption(c.MNUnew)), &MainWindowControls::MNUnew, &Form1::MNUnew_Click);
    QMenu* level = bar->addMenu(caption(c.MNUlevel));
    level->setObjectName(QStringLiteral("MNUlevel_menu"));
    add_item(level->menuAction(), &MainWindowControls::MNUlevel, nullptr);
    add_item(level->addAction(caption(c.MNUeasy)), &MainWindowControls::MNUeasy, &Form1::MNUeasy_Click);
    add_item(level->addAction(caption(c.MNUmid)), &MainWindowControls::MNUmid, &Form1::MNUmid_Click);
    add_item(level->addAction(caption(c.MNUhard)), &MainWindowControls::MNUhard, &Form1::MNUhard_Click);
    add_item(bar->addAction(caption(c.MNUscore)), &MainWindowControls::MNUscore, &Form1::MNUscore_Click);
    add_item(bar->addAction(caption(c.MNUmenu)), &MainWindowControls::MNUmenu, &Form1::MNUmenu_Click);
    add_item(bar->addAction(caption(c.MNUexit)), &MainWindowControls::MNUexit, &Form1::MNUexit_Click);

    const std::pair<QAction*, const char*> names[] = {
        {menus_[0].action, "MNUnew"},  {menus_[1].action, "MNUlevel"}, {menus_[2].action, "MNUeasy"},
        {menus_[3].action, "MNUmid"},  {menus_[4].action, "MNUhard"},  {menus_[5].action, "MNUscore"},
        {menus_[6].action, "MNUmenu"}, {menus_[7].action, "MNUexit"},
    };
    for (const auto& [action, name] : names) action->setObjectName(QString::fromLatin1(name));
}

void MainWindowView::add_item(QAction* action, MenuItem MainWindowControls::*item, void (Form1::*command)()) {
    // The level items carry check marks; the model sets them, so Qt's own
    // toggling on a click is undone by the next refresh.
    const bool level_item = item == &MainWindowControls::MNUeasy || item == &MainWindowControls::MNUmid ||
                            item == &MainWindowControls::MNUhard;
    // One choice of three: the style draws a single mark, nothing beside the others.
    if (level_item) {
        if (!levels_) {
            levels_ = new QActionGroup(this);
            levels_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        levels_->addAction(action);
    }
    action->setCheckable(level_item);
    action->setMenuRole(QAction::NoRole);
    if (command) {
        connect(action, &QAction::triggered, this,
                [this, command] { game_.run([this, command] { (game_.form1.*command)(); }); });
    }
    menus_.push_back({action, item});
}

void MainWindowView::refresh() {
    const MainWindowControls& c = game_.form1.controls;
    for (const MenuBinding& m : menus_) {
        const MenuItem& item = c.*(m.item);
        m.action->setEnabled(item.enabled);
        if (m.action->isCheckable()) m.action->setChecked(item.checked);
    }
    playfield_->update_description();
    playfield_->refresh();

    const WindowState& w = game_.form1.window;
    if (w.visible && !isVisible()) place_.show(*this);
    if (!w.visible && isVisible()) place_.hide(*this);
    if (w.raise_count != seen_raise_count_) {
        seen_raise_count_ = w.raise_count;
        if (w.visible) {
            raise();
            activateWindow();
        }
    }
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
        type != QEvent::MouseButtonPress) {
        return false;
    }
    if (handing_keys_to_menus_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return false;
    }
    // While the menu bar has the keyboard, keys are its own; F10 there
    // leaves it, as Escape does.
    if (QApplication::focusWidget() == menuBar()) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(menuBar(), &leave);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        menu_key_ = 0;   // a click between press and release: no menu
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Qt's menu bar would take Alt here, before the game's handlers saw
        // it; the menus are opened below, after them.
        return key->key() == Qt::Key_Alt;
    }
    if (type == QEvent::KeyPress) {
        settle_held_release(*key);
        // The release just passed on may have handed the keyboard to the
        // menus: this key is theirs then.
        if (QApplication::focusWidget() == menuBar()) {
            const std::unique_ptr<QEvent> again(key->clone());
            QApplication::sendEvent(menuBar(), again.get());
            return true;
        }
    }
    // Taken here, so neither focus navigation (Tab, arrows) nor any widget of
    // the window acts on the key as well.
    forward_key(key);
    event->accept();
    return true;
}

void MainWindowView::forward_key(QKeyEvent* event) {
    int16_t code = keys::virtual_key(*event);
    const int16_t shift = keys::shift_mask(event->modifiers());
    if (event->type() == QEvent::KeyPress) {
        // F10, or Alt, pressed with no other key before its release opens the menus.
        if (!(event->isAutoRepeat() && event->key() == menu_key_)) menu_key_ = is_menu_key(*event) ? event->key() : 0;
        // Held keys repeat their key-downs...
        game_.run([&] { game_.form1.Form_KeyDown(code, shift); });
    } else if (!event->isAutoRepeat()) {
        // ...but come up only once, when they are really released.
        pass_held_release();
        const bool open_menus = menu_key_ != 0 && event->key() == menu_key_;
        menu_key_ = 0;
        if (hold_back_releases_) {
            held_release_ = HeldRelease{event->nativeScanCode(), event->timestamp(), code, shift, open_menus};
            release_timer_.start();
        } else {
            game_.run([&] { game_.form1.Form_KeyUp(code, shift); });
            if (open_menus) give_keyboard_to_menus();
        }
    }
}

void MainWindowView::settle_held_release(const QKeyEvent& press) {
    if (held_release_ && held_release_->scan_code == press.nativeScanCode() &&
        held_release_->timestamp == press.timestamp()) {
        held_release_.reset();   // half of a repeat: the key is still down
        release_timer_.stop();
    }
    pass_held_release();   // a real release comes before this press
}

void MainWindowView::pass_held_release() {
    if (!held_release_) return;
    HeldRelease r = *held_release_;
    held_release_.reset();
    release_timer_.stop();
    game_.run([&] { game_.form1.Form_KeyUp(r.code, r.shift); });
    if (r.open_menus) give_keyboard_to_menus();
}

void MainWindowView::give_keyboard_to_menus() {
    QMenuBar* bar = menuBar();
    QWidget* holder = QApplication::focusWidget();
    if (game_.ended() || !isActiveWindow() || !bar->isVisible() || QApplication::activePopupWidget() || !holder ||
        holder->window() != this) {
        return;
    }
    // Qt's menu bar takes the keyboard (first title highlighted) on an Alt
    // tap; it is handed one, which passes the game's handlers by.
    handing_keys_to_menus_ = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(holder, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(holder, &release);
    handing_keys_to_menus_ = false;
}

void MainWindowView::changeEvent(QEvent* event) {
    // Alt+Tab and the like: the window lost the keyboard between press and release.
    if (event->type() == QEvent::ActivationChange) menu_key_ = 0;
    QMainWindow::changeEvent(event);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    if (!game_.ended()) game_.run([this] { game_.form1.close_box(); });
    if (game_.ended()) {
        event->accept();
    } else {
        event->ignore();
    }
}
