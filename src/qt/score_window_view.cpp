#include "qt/score_window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "game/game.h"
#include "qt/accessible_role.h"
#include "qt/colors.h"
#include "qt/focus_frame.h"
#include "qt/fonts.h"
#include "qt/key_map.h"
#include "qt/keyboard_handover.h"
#include "qt/label_layout.h"
#include "qt/language/words.h"
#include "qt/link_label.h"
#include "qt/name_box.h"
#include "qt/pictures.h"
#include "qt/twips.h"
#include "qt/window_spot.h"

namespace {

// The Back button, with a frame round it while it has the keyboard.
class BackButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        focus_frame::paint(p, *this, rect(), focus_frame::Ground::filled);
    }
};

QFont window_font() { return fonts::font_for({"Arial", score_window::window_font_points, false, false}); }

}   // namespace

ScoreWindowView::ScoreWindowView(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game) {
    // A dialog named by its caption, not a nameless filler (before Qt is
    // first asked about the window, as the answer is kept).
    set_accessible_role(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Save"));
    //: The score window's title (its table of saved entries), also the title of boxes that tell of the
    //: score file: score as a saved entry, not the running points.
    setWindowTitle(words(TR("ScoreWindow", "Scores")));
    setAccessibleName(windowTitle());
    setWindowIcon(pictures::window_icon());
    setFixedSize(qRound(twips::to_px(score_window::client_width)), qRound(twips::to_px(score_window::client_height)));
    setFont(window_font());

    back_ = new BackButton(this);
    back_->setObjectName(QStringLiteral("back"));
    // Enter clicks the button when it has the focus, as Space does.
    back_->setAutoDefault(true);
    title_ = make_label("title");
    set_accessible_role(title_, QAccessible::Heading);
    Label2_ = make_label("Label2");
    Label3_ = make_label("Label3");
    Label4_ = make_label("Label4");
    name_lbl_ = make_label("name_lbl");
    Level_lbl_ = make_label("Level_lbl");
    score_lbl_ = make_label("score_lbl");
    // Each field's text is its accessible name, which screen readers read;
    // what the field is for is its description, and its column heading
    // labels it.
    struct Field {
        QLabel* heading;
        QLabel* field;
        QString purpose;
    };
    //: What a screen reader says a field of the score table is for.
    for (const Field& f : {Field{Label2_, name_lbl_, words(TR("ScoreWindow", "Name field"))},
                           //: What a screen reader says a field of the score table is for.
                           Field{Label3_, Level_lbl_, words(TR("ScoreWindow", "Level field"))},
                           //: What a screen reader says a field of the score table is for.
                           Field{Label4_, score_lbl_, words(TR("ScoreWindow", "Score field"))}}) {
        f.field->setAccessibleDescription(f.purpose);
        f.heading->setBuddy(f.field);
    }

    name_txt_ = new NameBox(this);
    name_txt_->setObjectName(QStringLiteral("name_txt"));
    name_txt_->setAccessibleName(words(TR("ScoreWindow", "Name")));
    QPalette box = name_txt_->palette();
    box.setColor(QPalette::Base, color_of(score_window::name_box_fill));
    // The toolkit's tool-tip colour, light on the green field.
    box.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipBase));
    name_txt_->setPalette(box);

    lblurl_ = new LinkLabel(this);
    lblurl_->setObjectName(QStringLiteral("lblurl"));
    lblurl_->setWordWrap(true);
    lblurl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Labels take no focus: the Back button comes first, then the name box,
    // then the link.
    setTabOrder(back_, name_txt_);
    setTabOrder(name_txt_, lblurl_);

    connect(back_, &QPushButton::clicked, this, [this] { game_.run([this] { game_.save.back_Click(); }); });
    connect(lblurl_, &LinkLabel::clicked, this, [this] { game_.run([this] { game_.save.lblurl_Click(1); }); });
    connect(name_txt_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.run([&] { game_.save.controls.name_txt.text = text.toStdString(); });
    });
    connect(name_txt_, &NameBox::keyDown, this, [this](QKeyEvent* event) {
        int16_t code = keys::virtual_key(*event);
        const int16_t shift = keys::shift_mask(event->modifiers());
        const std::string text = name_txt_->text().toStdString();
        game_.run([&] {
            game_.save.controls.name_txt.text = text;
            game_.save.name_txt_KeyDown(code, shift);
        });
    });
}

QLabel* ScoreWindowView::make_label(const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* ScoreWindowView::label(const char* name) const {
    return findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QRect ScoreWindowView::place_of(const Box& box) const {
    // In a right-to-left language the window reads from the right: its
    // columns and controls mirror (its picture does not).
    if (layoutDirection() == Qt::RightToLeft)
        return twips::mirrored(twips::rect_px(box), score_window::client_width).toAlignedRect();
    return twips::widget_rect(box);
}

void ScoreWindowView::place_label(QLabel* widget, const Label& model, const char* context) {
    const QString text = context ? caption_words(context, model.caption) : QString::fromStdString(model.caption);
    const QFont font = fonts::font_for(model.font, text);
    // On the baseline of the fields beside it, whatever font the letters
    // come from: the label reaches up by as much as they stand lower.
    widget->setGeometry(place_of(model).adjusted(0, -qRound(fonts::fallback_drop(font, text)), 0, 0));
    if (widget->text() != text) widget->setText(text);
    widget->setFont(font);
    widget->setAlignment(label_alignment(model.align, layoutDirection()));
    QPalette p = widget->palette();
    if (p.color(QPalette::WindowText) != color_of(model.color)) {
        p.setColor(QPalette::WindowText, color_of(model.color));
        widget->setPalette(p);
    }
    widget->setVisible(model.visible);
}

void ScoreWindowView::refresh() {
    const ScoreWindowControls& c = game_.save.controls;
    const WindowState& w = game_.save.window;

    back_->setGeometry(place_of(c.back));
    back_->setText(caption_words("ScoreWindow", c.back.caption));
    back_->setVisible(c.back.visible);
    // The design's texts in the player's language; the name and the score
    // as they are, and the level by its name where it is one of the three.
    place_label(title_, c.title, "ScoreWindow");
    place_label(Label2_, c.Label2, "ScoreWindow");
    place_label(Label3_, c.Label3, "ScoreWindow");
    place_label(Label4_, c.Label4, "ScoreWindow");
    place_label(name_lbl_, c.name_lbl, nullptr);
    place_label(Level_lbl_, c.Level_lbl, "Level");
    place_label(score_lbl_, c.score_lbl, nullptr);
    place_label(lblurl_, c.lblurl1, "ScoreWindow");
    name_txt_->setGeometry(place_of(c.name_txt));
    const QString text = QString::fromStdString(c.name_txt.text);
    if (name_txt_->text() != text) name_txt_->setText(text);
    // The name box hides once the entry is shown, with the keyboard in it:
    // the keyboard goes to Back, not to whatever follows the box (the link).
    const bool box_had_keyboard = !focusWidget() || focusWidget() == name_txt_;
    name_txt_->setVisible(c.name_txt.visible);
    if (!c.name_txt.visible && box_had_keyboard) back_->setFocus(Qt::OtherFocusReason);

    if (w.visible && !isVisible()) place_beside();
    presence_.follow(*this, w, !player_away_);
    // Every opening starts with the focus on the first control, Back, as the
    // first opening does: the same keys do the same, however the window
    // last went (Back, Escape from the name box, the close box).
    if (w.visible && w.raise_count != focused_opening_) {
        back_->setFocus(Qt::OtherFocusReason);
        heading_untold_ = true;
    }
    focused_opening_ = w.raise_count;
    if (isActiveWindow()) tell_heading();
    // No repaint of the window itself: its picture never changes, and the
    // controls repaint themselves when they change (this runs on every tick).
}

void ScoreWindowView::place_beside() {
    // Clear of the main window, at every opening, so the loss message stays
    // in sight; where the main window is, or was when "my score" hid it. A
    // native Wayland window has no say in its place (Qt ignores the move):
    // the compositor chooses, and sway, for one, centres every such window
    // on the screen, over the main window. It stays without a parent there
    // too: compositors put a child window over the middle of its parent,
    // right over the message, where an independent one may go clear of it.
    QWidget* main = beside_;
    if (!main || QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !main->screen()) return;
    const QRect frame = main->frameGeometry();
    // This window's frame is not known before it is first shown: the main
    // window's is the same window manager's.
    const QMargins margins = frame_margins(*main);
    const QPoint spot = spot_near({.anchor = frame, .avoid = frame, .room = main->screen()->availableGeometry()},
                                  size().grownBy(margins));
    presence_.send_to(spot + QPoint(margins.left(), margins.top()));
}

QRect ScoreWindowView::entry_area() const {
    // The column headings and the fields under them, the name box included.
    QRect area;
    for (const QWidget* w : std::initializer_list<const QWidget*>{Label2_, Label3_, Label4_, name_lbl_, Level_lbl_,
                                                                  score_lbl_, name_txt_}) {
        area |= w->geometry();
    }
    return QRect(mapToGlobal(area.topLeft()), area.size());
}

void ScoreWindowView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (ratio != pictures_ratio_) {
        pictures_ratio_ = ratio;
        background_ = pictures::background(ratio);
    }
    QPainter p(this);
    p.fillRect(rect(), color_of(score_window::background));
    // The same picture as the main window, unscaled from the top-left.
    if (!background_.isNull()) p.drawImage(QPointF(0, 0), background_);
}

void ScoreWindowView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) tell_heading();
}

void ScoreWindowView::tell_heading() {
    // A screen reader names the window and the focused control; the prompt
    // drawn above them is told once the window has the keyboard, at each
    // opening (also one the player comes back to from another program).
    if (!heading_untold_ || !isVisible()) return;
    heading_untold_ = false;
    announcer_.announce(title_->text());
}

void ScoreWindowView::keyPressEvent(QKeyEvent* event) {
    // The keys that no control took (Escape, for one) are the window's.
    int16_t code = keys::virtual_key(*event);
    const int16_t shift = keys::shift_mask(event->modifiers());
    game_.run([&] { game_.save.Form_KeyDown(code, shift); });
    QWidget::keyPressEvent(event);
}

bool ScoreWindowView::nativeEvent(const QByteArray& type, void* message, qintptr* result) {
    // Once the game has given the keyboard back to the main window, a window
    // manager's late request does not take it away again.
    return keyboard_handover::answer_activation(*this, type, message, result) ||
           QWidget::nativeEvent(type, message, result);
}

void ScoreWindowView::closeEvent(QCloseEvent* event) {
    if (!game_.ended()) game_.run([this] { game_.save.close_box(); });
    // Closed only when the game let it go (not while a question is open).
    if (game_.ended() || !game_.save.window.loaded) {
        event->accept();
    } else {
        event->ignore();
    }
}
