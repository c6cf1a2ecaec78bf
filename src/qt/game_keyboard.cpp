#include "qt/game_keyboard.h"

#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "game/game.h"
#include "qt/key_map.h"

namespace {
// How long a key release waits for a press that would make it a repeat; the
// X server sends the two together.
constexpr int repeat_pair_wait_ms = 40;

bool is_menu_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F10) return held == Qt::NoModifier;
    // Alt going down carries its own modifier; AltGr, Ctrl+Alt and the like are no menu key.
    return event.key() == Qt::Key_Alt && (held == Qt::AltModifier || held == Qt::NoModifier);
}

bool is_key_event(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool is_leave_key(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_F10;
}
}   // namespace

GameKeyboard::GameKeyboard(Game& game, QWidget& window, QMenuBar& menus, QWidget& playfield)
    : QObject(&window), game_(game), window_(window), menus_(menus), playfield_(playfield) {
    watch(&window_);
    // X11 repeats a held key as release-press pairs with one time stamp, and
    // Qt marks the release as a repeat only when the press has already come
    // in. So releases wait a moment here for such a press: a held F2 must
    // start one game, at the real release.
    hold_back_releases_ = QGuiApplication::platformName() == QLatin1String("xcb");
    release_timer_.setSingleShot(true);
    release_timer_.setInterval(repeat_pair_wait_ms);
    connect(&release_timer_, &QTimer::timeout, this, &GameKeyboard::pass_held_release);
}

void GameKeyboard::watch(QObject* object) {
    // Widgets made later (a menu's pop-up, say) announce themselves to their
    // parent, which is watched too.
    object->installEventFilter(this);
    for (QObject* child : object->children()) watch(child);
}

bool GameKeyboard::menus_have_keyboard() const { return window_.focusWidget() == &menus_; }

bool GameKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (watched == &window_ && window_event(event)) return true;
    if (!is_key_event(type) && type != QEvent::MouseButtonPress) return false;
    if (handing_over_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &window_) return popup_key(widget, event);
    if (menus_have_keyboard()) return menu_bar_key(event);
    if (type == QEvent::MouseButtonPress) {
        menu_key_ = 0;   // a click between press and release: no menu
        // A click on the menu bar gives it the keyboard: the game waits.
        if (widget == &menus_) game_.run([this] { game_.form1.menus_opened(); });
        return false;
    }
    return game_key(static_cast<QKeyEvent*>(event));
}

bool GameKeyboard::window_event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
            // Back on the screen or in front again: the menu bar may still
            // hold the keyboard it had when the window went (a command chosen
            // from the keyboard that hid it, a loss that opened the score
            // window), with nothing highlighted. The game takes it back.
            if (!QApplication::activePopupWidget()) give_keyboard_to_game();
            return false;
        case QEvent::ActivationChange:
            menu_key_ = 0;   // Alt+Tab and the like: the window lost the keyboard between press and release
            return false;
        default: return false;
    }
}

bool GameKeyboard::popup_key(QWidget* popup, QEvent* event) {
    // F10 in an open menu closes it and leaves the menus, as on Windows.
    // Other windows made inside this one (a question box) keep their keys.
    if (!qobject_cast<QMenu*>(popup->window())) return false;
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F10) return false;
    QKeyEvent close(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    handing_over_ = true;
    QApplication::sendEvent(popup, &close);
    handing_over_ = false;
    give_keyboard_to_game();
    return true;
}

bool GameKeyboard::menu_bar_key(QEvent* event) {
    // The menu bar's own keys, but for the two that leave it, which always
    // do: with no menu open the bar does nothing with Escape once it has
    // forgotten where the keyboard came from.
    if (!is_leave_key(event)) return false;
    give_keyboard_to_game();
    return true;
}

bool GameKeyboard::game_key(QKeyEvent* key) {
    if (key->type() == QEvent::ShortcutOverride) {
        // Qt's menu bar would take Alt here, before the game's handlers saw
        // it; the menus are opened after them.
        return key->key() == Qt::Key_Alt;
    }
    if (key->type() == QEvent::KeyPress) {
        settle_held_release(*key);
        // The release just passed on may have handed the keyboard to the
        // menus: this key is theirs then.
        if (menus_have_keyboard()) {
            const std::unique_ptr<QEvent> again(key->clone());
            QApplication::sendEvent(&menus_, again.get());
            return true;
        }
    }
    // Taken here, so neither focus navigation (Tab, arrows) nor any widget of
    // the window acts on the key as well.
    forward_key(key);
    key->accept();
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && key->type() == QEvent::KeyPress && tell_where && !game_.ended()) tell_where();
    return true;
}

void GameKeyboard::forward_key(QKeyEvent* event) {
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

void GameKeyboard::settle_held_release(const QKeyEvent& press) {
    if (held_release_ && held_release_->scan_code == press.nativeScanCode() &&
        held_release_->timestamp == press.timestamp()) {
        held_release_.reset();   // half of a repeat: the key is still down
        release_timer_.stop();
    }
    pass_held_release();   // a real release comes before this press
}

void GameKeyboard::pass_held_release() {
    if (!held_release_) return;
    HeldRelease r = *held_release_;
    held_release_.reset();
    release_timer_.stop();
    game_.run([&] { game_.form1.Form_KeyUp(r.code, r.shift); });
    if (r.open_menus) give_keyboard_to_menus();
}

void GameKeyboard::give_keyboard_to_menus() {
    QWidget* holder = QApplication::focusWidget();
    if (game_.ended() || !window_.isActiveWindow() || !menus_.isVisible() || QApplication::activePopupWidget() ||
        !holder || holder->window() != &window_) {
        return;
    }
    // The game waits while the menus hold the keyboard; told before the
    // highlighted title, in the order it happens.
    game_.run([this] { game_.form1.menus_opened(); });
    // Qt's menu bar takes the keyboard (first title highlighted) on an Alt
    // tap; it is handed one, which passes the game's handlers by.
    handing_over_ = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(holder, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(holder, &release);
    handing_over_ = false;
    tell_highlighted_title();
}

void GameKeyboard::tell_highlighted_title() {
    // Qt tells assistive technology of the highlighted title only when it is
    // enabled, and before the bar has the focus; a greyed "New" (during a
    // game) is not told at all, and a screen reader would not know that the
    // keys now go to the menus. Told here, once the bar has the keyboard, it
    // speaks the title and that it is unavailable ("New grayed").
    QAction* title = menus_.activeAction();
    const int index = static_cast<int>(menus_.actions().indexOf(title));
    if (!menus_have_keyboard() || index < 0) return;
    QAccessibleEvent focus(&menus_, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void GameKeyboard::give_keyboard_to_game() {
    if (menus_have_keyboard()) {
        // Escape makes the bar leave its keyboard mode and forget its
        // highlight; the focus it took is given back here in any case.
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        handing_over_ = true;
        QApplication::sendEvent(&menus_, &leave);
        handing_over_ = false;
    }
    if (window_.focusWidget() != &playfield_) playfield_.setFocus(Qt::OtherFocusReason);
}
