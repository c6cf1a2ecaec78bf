// The game in each shipped language and the pseudo-language, on the real
// windows: every text fits its control at the control's font (the design
// gives each a fixed size), a right-to-left language mirrors the windows but
// not the playfield, and what is stored does not depend on the language.
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "forms/levels.h"
#include "forms/main_window_layout.h"
#include "forms/levels.h"
#include "qt/fonts.h"
#include "qt/label_layout.h"
#include "qt/language/language.h"
#include "qt/language/words.h"
#include "qt/name_box.h"
#include "qt/services/qt_message_box.h"
#include "qt/title_words.h"
#include "store/store_message.h"
#include "support/qt_test_game.h"

Q_DECLARE_METATYPE(StoreMessage)

namespace {

using C = MainWindowControls;

const QString pseudo_language = QStringLiteral("en_XA");

// Every language the program carries, English and the pseudo-language
// included.
QStringList languages() { return QStringList{QString()} + language::shipped(); }

// A language for one test, English again after it.
struct InLanguage {
    explicit InLanguage(const QString& name) { language::use(name); }
    ~InLanguage() { language::use(QString()); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// Where a text does not fit: "Score: 'Punkte:' 61.2 px in 56.0 px".
QString misfit(const char* where, const QString& text, qreal need, qreal room, const char* what = "px") {
    return QStringLiteral("%1: '%2' %3 %4 in %5 %4")
        .arg(QLatin1String(where), text)
        .arg(need, 0, 'f', 1)
        .arg(QLatin1String(what))
        .arg(room, 0, 'f', 1);
}

// The room a one-line label of the status line has: its own box, and no
// further than the label that follows it on the line.
qreal room_of(const Label& label, const Label* next) {
    const float right = next ? std::min(label.left + label.width, next->left) : label.left + label.width;
    return twips::to_px(right - label.left);
}

void one_line(QStringList& misfits, const char* where, const QFont& font, const QString& text, qreal room) {
    const QFontMetricsF m(font);
    const QString shown = QString(text).replace(u'\n', u' ');
    if (m.horizontalAdvance(shown) > room) misfits << misfit(where, text, m.horizontalAdvance(shown), room);
}

// The playfield's labels as they are drawn: a caption of the design in the
// player's language, at the label's font for that text.
void playfield_label(QStringList& misfits, const char* where, const Label& label, const char* context,
                     const char* english, const Label* next = nullptr) {
    QString text = caption_words(context, english);
    text.replace(QStringLiteral("\r"), QStringLiteral("\n"));
    const QFont font = fonts::font_for(label.font, text);
    if (!text.contains(u'\n') && label.height < 600) {
        one_line(misfits, where, font, text, room_of(label, next));
        return;
    }
    // The message panel wraps at word breaks: no word may be wider than the
    // panel, and every line must be inside it.
    const QRectF box(0, 0, twips::to_px(label.width), twips::to_px(label.height));
    const QRectF need = QFontMetricsF(font).boundingRect(box, text_flags(label.align, Qt::LeftToRight), text);
    if (need.width() > box.width()) misfits << misfit(where, text, need.width(), box.width());
    if (need.height() > box.height()) misfits << misfit(where, text, need.height(), box.height(), "px high");
}

QStringList main_window_misfits(QtTestGame& t) {
    QStringList misfits;
    const C& c = designed_main_window();
    playfield_label(misfits, "Score:", c.score1lbl, "MainWindow", "Score:", &c.score2lbl);
    playfield_label(misfits, "Level:", c.levellbl1, "MainWindow", "Level:", &c.levellbl2);
    for (const Level& level : levels) playfield_label(misfits, "level", c.levellbl2, "Level", level.caption);
    playfield_label(misfits, "paused", c.Label1, "MainWindow", "Game paused!");
    playfield_label(misfits, "lost", c.Label1, "MainWindow", "You lost!\r(F2 for a new game)");

    // The words over the title picture: each on its one line across the
    // playfield, at the size the design sets them (a smaller one is only
    // for words that could not fit).
    const TitleWords& words_over = t.main().playfield()->title_words();
    const qreal room = words_over.room();
    const qreal centre = twips::to_px(c.Shape1.width) / 2;
    if (words_over.pill().width() > room || std::abs(words_over.pill().center().x() - centre) > 1)
        misfits << misfit("invitation", words_over.invitation(), words_over.pill().width(), room);
    if (words_over.hint().width() > room || std::abs(words_over.hint().center().x() - centre) > 1)
        misfits << misfit("keys", words_over.keys(), words_over.hint().width(), room);
    for (const QRectF& marked : words_over.marked()) {
        if (!words_over.pill().contains(marked))
            misfits << misfit("invitation's red words", words_over.invitation(), 0, 0);
    }
    if (words_over.invitation_size() != TitleWords::designed_invitation_size)
        misfits << misfit("invitation size", words_over.invitation(), TitleWords::designed_invitation_size,
                          words_over.invitation_size(), "px font");
    if (words_over.keys_size() != TitleWords::designed_keys_size)
        misfits << misfit("keys size", words_over.keys(), TitleWords::designed_keys_size, words_over.keys_size(),
                          "px font");

    // The menu bar's titles in its one row, none past the window's edge.
    QMenuBar* bar = t.main().menuBar();
    const QList<QAction*> titles = bar->actions();
    int row = -1;
    for (QAction* title : titles) {
        const QRect place = bar->actionGeometry(title);
        if (row < 0) row = place.top();
        if (place.top() != row || place.right() >= bar->width() || place.left() < 0)
            misfits << misfit("menu bar", title->text(), place.right() + 1, bar->width());
    }
    return misfits;
}

QStringList score_window_misfits(QtTestGame& t) {
    QStringList misfits;
    ScoreWindowView& w = t.scores();
    const auto fits = [&](const char* name) {
        const QLabel* label = w.label(name);
        one_line(misfits, name, label->font(), label->text(), label->width());
    };
    // Each heading the window can have; each level the field can show.
    for (const char* heading : {"Top - score", "enter you name", "What is your name?"}) {
        t.game.save.controls.title.caption = heading;
        w.refresh();
        fits("title");
    }
    for (const Level& level : levels) {
        t.game.save.controls.Level_lbl.caption = level.caption;
        w.refresh();
        fits("Level_lbl");
    }
    for (const char* label : {"Label2", "Label3", "Label4", "lblurl"}) fits(label);
    // The button's face is its frame and a little air on each side.
    const auto* back = w.findChild<QPushButton*>();
    one_line(misfits, "Back", back->font(), back->text(), back->width() - 6);
    return misfits;
}

}   // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(language::shipped().size() >= 12, qPrintable(language::shipped().join(u' ')));
        QVERIFY2(language::shipped().contains(pseudo_language), "the pseudo-language is in the test build");
    }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const QString& name : languages()) QTest::newRow(name.isEmpty() ? "en" : qPrintable(name)) << name;
    }
    void everyTextFits() {
#ifdef Q_OS_WIN
        // Measured on Linux only. Here the offscreen platform's font database
        // looks for fonts only in Qt's own fonts folder, which a Windows Qt
        // does not have: the menu bar, and any script the bundled fonts lack,
        // are measured in a stand-in (English "Exit" ends at 358 px on a bar
        // of 298; Arabic headings are missing-glyph boxes). The real window
        // under Wine shows every language whole, but in the fonts Wine finds
        // (its menu font is not Windows' Segoe UI, and Japanese and Arabic
        // come from this machine's fonts), so no measure here is Windows'.
        QSKIP("the offscreen platform here has no system fonts: widths are measured on Linux");
#endif
        QFETCH(QString, language);
        InLanguage in(language);
        QtTestGame t;
        t.main().show();
        t.game.run([&] { t.f.MNUscore_Click(); });
        const QStringList misfits = main_window_misfits(t) + score_window_misfits(t);
        if (language != pseudo_language) {
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
            return;
        }
        // Every text 40 % longer finds the places that cannot grow: these,
        // whose size the design fixes and whose translations are kept short.
        // Any other is a place that a longer word would cut.
        // The title's words set smaller, to stay on their line, are
        // expected too.
        const QStringList cannot_grow{"Score:", "Level:", "menu bar", "Level_lbl",       "Label2",
                                      "Label3", "Label4", "lblurl",   "invitation size", "keys size"};
        QStringList unexpected;
        for (const QString& m : misfits) {
            if (!cannot_grow.contains(m.section(QStringLiteral(": "), 0, 0))) unexpected << m;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("\n"))));
        qInfo("%s", qPrintable(misfits.join(QStringLiteral("\n"))));
    }

    // The texts really are the language's: the pseudo-language marks every
    // one, so an English text left in a window shows up here.
    void noTextLeftInEnglish() {
        InLanguage in(pseudo_language);
        QtTestGame t;
        lose_and_look(t);
        QStringList english;
        const auto check = [&](const QString& text) {
            if (!text.isEmpty() && !text.startsWith(u'[')) english << text;
        };
        for (QAction* title : t.main().menuBar()->actions()) {
            check(title->text());
            if (title->menu())
                for (QAction* item : title->menu()->actions()) check(item->text());
        }
        for (const QWidget* w : {static_cast<QWidget*>(&t.main()), static_cast<QWidget*>(&t.scores())}) {
            check(w->windowTitle());
            check(w->accessibleName());
        }
        check(t.main().playfield()->accessibleName());
        for (const char* label : {"title", "Label2", "Label3", "Label4", "Level_lbl", "lblurl"})
            check(t.scores().label(label)->text());
        for (const char* field : {"name_lbl", "Level_lbl", "score_lbl"})
            check(t.scores().label(field)->accessibleDescription());
        check(t.scores().name_box()->accessibleName());
        check(t.scores().findChild<QPushButton*>()->text());
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
    }

    void rightToLeftMirrorsTheWindowsNotThePlayfield_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ar") << QStringLiteral("ar");
        QTest::newRow("he") << QStringLiteral("he");
    }
    void rightToLeftMirrorsTheWindowsNotThePlayfield() {
        QFETCH(QString, language);
        QImage left_to_right;
        {
            QtTestGame t;
            left_to_right = t.playfield_image();
        }
        InLanguage in(language);
        QtTestGame t;
        QCOMPARE(t.main().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(t.scores().layoutDirection(), Qt::RightToLeft);
        // The title picture below the status line is the same, unflipped,
        // but for the lines of words on it.
        const QImage right_to_left = t.playfield_image();
        const auto rows = [&](qreal from, qreal to) {
            const int top = int(from * t.ratio()), bottom = int(to * t.ratio());
            return std::pair{right_to_left.copy(0, top, right_to_left.width(), bottom - top),
                             left_to_right.copy(0, top, left_to_right.width(), bottom - top)};
        };
        const TitleWords& title = t.main().playfield()->title_words();
        const auto [above_rtl, above_ltr] = rows(twips::to_px(600), title.pill().top() - 1);
        QCOMPARE(above_rtl, above_ltr);
        const auto [below_rtl, below_ltr] = rows(title.hint().bottom() + 1, right_to_left.height() / t.ratio());
        QCOMPARE(below_rtl, below_ltr);
        // The invitation reads from the right: the key it names first stands
        // right of the command.
        const QList<QRectF> marked = title.marked();
        QCOMPARE(marked.size(), qsizetype(2));
        QVERIFY2(marked[0].left() >= marked[1].right(), qPrintable(title.invitation()));
        // The score window's columns read from the right: name, level, score.
        lose_and_look(t);
        const auto x = [&](const char* label) { return t.scores().label(label)->geometry().center().x(); };
        QVERIFY(x("Label2") > x("Label3") && x("Label3") > x("Label4"));
        QVERIFY(x("name_lbl") > x("score_lbl"));
        // Left still turns the snake to the screen's left.
        t.game.run([&] { t.f.MNUnew_Click(); });
        // (one turn a step, and never straight back: up first)
        const auto step = [&] { t.game.run([&] { t.f.Timer1_Timer(); }); };
        step();
        t.click_key(Qt::Key_Up);
        step();
        const float head_left = t.front().left;
        t.click_key(Qt::Key_Left);
        step();
        QCOMPARE(t.f.dx, int16_t(-1));
        QVERIFY(t.front().left < head_left);
    }

    // The title's words in the player's language, the key and the command
    // in red, the command named as the menu names it; in English in the
    // order the design writes them.
    void theTitleInvitesInThePlayersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("invitation");
        QTest::addColumn<QString>("keys");
        QTest::newRow("en") << ""
                            << "Press F2 or choose New to play"
                            << "Arrow keys steer  ·  P pauses";
        QTest::newRow("de") << "de"
                            << "Drücke F2 oder wähle „Neu“"
                            << "Pfeiltasten lenken  ·  P pausiert";
        QTest::newRow("ja") << "ja"
                            << "F2 キーか「新規」でスタート"
                            << "矢印キーで操作  ·  P で一時停止";
        QTest::newRow("ar") << "ar"
                            << "اضغط F2 أو اختر «لعبة جديدة»"
                            << "الأسهم للتوجيه  ·  P للإيقاف المؤقت";
    }
    void theTitleInvitesInThePlayersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, invitation);
        QFETCH(QString, keys);
        InLanguage in(language);
        QtTestGame t;
        t.main().show();
        const TitleWords& title = t.main().playfield()->title_words();
        QCOMPARE(title.invitation(), invitation);
        QCOMPARE(title.keys(), keys);
#ifdef Q_OS_WIN
        // Letters the bundled fonts lack come from system fonts, which the
        // offscreen platform here does not find (see everyTextFits).
        if (language == QLatin1String("ja") || language == QLatin1String("ar"))
            QSKIP("no system fonts on the offscreen platform here: these letters are drawn as boxes");
#endif
        const QImage image = t.playfield_image();
        const auto reds = [&](const QRectF& area) {
            int n = 0;
            const QRect device = QRectF(area.topLeft() * t.ratio(), area.size() * t.ratio()).toAlignedRect();
            for (int y = device.top(); y <= device.bottom(); ++y) {
                for (int x = device.left(); x <= device.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > 120 && c.green() < 90 && c.blue() < 90;
                }
            }
            return n;
        };
        const QList<QRectF> marked = title.marked();
        QCOMPARE(marked.size(), qsizetype(2));
        for (const QRectF& word : marked) QVERIFY2(reds(word) > 10 * t.ratio() * t.ratio(), qPrintable(invitation));
        // Nothing else on the pill is red.
        QRectF rest = title.pill();
        rest.setRight(std::min(marked[0].left(), marked[1].left()) - 1);
        QCOMPARE(reds(rest), 0);
        if (language.isEmpty()) QVERIFY(marked[0].right() <= marked[1].left());
    }

    // The level is stored as the design names it, whatever the language, so
    // a score saved in one is found in another and shows in its words.
    // Letters from a system font with a taller ascent (Japanese in the
    // bundled sans serif) stand on the baseline of the labels beside them,
    // not a few pixels lower.
    void textsFromAFallbackFontStandOnTheLine() {
        InLanguage in(QStringLiteral("ja"));
        QtTestGame t;
        t.main().show();
        // The status line: the colon that ends "Score:" sits on the
        // baseline, as the bottom of the "0" after it does.
        const C& c = designed_main_window();
        const QImage image = t.playfield_image();
        const qreal ratio = t.ratio();
        const auto ink = [&](float left, float right, const Label& label) {
            // Above the rule under the status line.
            const float bottom = std::min(label.top + label.height, c.Line1.y1 - 15);
            QRect box = QRectF(twips::to_px(left) * ratio, twips::to_px(label.top) * ratio,
                               twips::to_px(right - left) * ratio, twips::to_px(bottom - label.top) * ratio)
                            .toAlignedRect() &
                        image.rect();
            int rightmost = -1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (qGray(image.pixel(x, y)) < 96) rightmost = std::max(rightmost, x);
                }
            }
            return std::pair{box, rightmost};
        };
        const auto lowest = [&](QRect box) {
            int low = -1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (qGray(image.pixel(x, y)) < 96) low = y;
                }
            }
            return low;
        };
        const auto [label_box, colon_right] = ink(c.score1lbl.left, c.score2lbl.left, c.score1lbl);
        QVERIFY(colon_right > 0);
        const int colon = lowest(QRect(colon_right - int(ratio), label_box.top(), 1 + int(ratio), label_box.height()));
        const auto [value_box, value_right] = ink(c.score2lbl.left, c.score2lbl.left + c.score2lbl.width, c.score2lbl);
        QVERIFY(value_right > 0);
        const int zero = lowest(value_box);
        QVERIFY2(std::abs(colon - zero) <= 1,
                 qPrintable(QStringLiteral("colon ends at %1, 0 at %2").arg(colon).arg(zero)));

        // The entry in the score window: name, level and score on one line.
        ScoreWindowControls& s = t.game.save.controls;
        s.name_lbl.caption = "anna";
        s.Level_lbl.caption = "Medium";
        s.score_lbl.caption = "60";
        t.scores().refresh();
        const auto baseline = [&](const char* name) {
            const QLabel* label = t.scores().label(name);
            QTextLayout layout(label->text(), label->font());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(label->width());
            layout.endLayout();
            return label->y() + line.ascent();
        };
        QVERIFY2(t.scores().label("Level_lbl")->text() != QStringLiteral("Medium"), "the level is in Japanese");
        QCOMPARE_LE(std::abs(baseline("Level_lbl") - baseline("score_lbl")), 1.0);
        QCOMPARE_LE(std::abs(baseline("name_lbl") - baseline("score_lbl")), 1.0);
    }

    void aScoreSavedInOneLanguageIsFoundInAnother_data() {
        QTest::addColumn<QString>("saved_in");
        QTest::addColumn<QString>("looked_up_in");
        QTest::addColumn<QString>("level_shown");
        QTest::newRow("de, then English") << "de"
                                          << ""
                                          << "Medium";
        QTest::newRow("English, then ar") << ""
                                          << "ar"
                                          << "متوسط";
        QTest::newRow("ja, then ru") << "ja"
                                     << "ru"
                                     << "Средний";
    }
    void aScoreSavedInOneLanguageIsFoundInAnother() {
        QFETCH(QString, saved_in);
        QFETCH(QString, looked_up_in);
        QFETCH(QString, level_shown);
        std::map<std::string, std::string> stored;
        {
            InLanguage in(saved_in);
            QtTestGame t;
            t.game.run([&] {
                t.f.MNUnew_Click();
                t.game.module1.score = 35;
                t.f.game_over();
            });
            QTest::keyClicks(t.scores().name_box(), QStringLiteral("Alice"));
            QTest::keyClick(t.scores().name_box(), Qt::Key_Return);
            stored = t.store.values;
        }
        QVERIFY(!stored.empty());
        for (const auto& [key, value] : stored) {
            if (key.find("level") != std::string::npos)
                QCOMPARE(QString::fromStdString(value), QStringLiteral("Medium"));
        }
        InLanguage in(looked_up_in);
        QtTestGame t;
        t.store.values = stored;
        lose_and_look(t, QStringLiteral("alice"));
        QCOMPARE(t.scores().label("score_lbl")->text(), QStringLiteral("35"));
        QCOMPARE(t.scores().label("Level_lbl")->text(), level_shown);
    }

    // The save question in the player's language, its buttons too (Qt's own
    // translations, carried with the game's).
    void theQuestionSpeaksOneLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& name : language::shipped()) {
            if (name != pseudo_language) QTest::newRow(qPrintable(name)) << name;
        }
    }
    void theQuestionSpeaksOneLanguage() {
        QFETCH(QString, language);
        InLanguage in(language);
        QtMessageBox boxes;
        QString text, yes, no;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            yes = box->button(QMessageBox::Yes)->text().remove(u'&');
            no = box->button(QMessageBox::No)->text().remove(u'&');
            box->button(QMessageBox::No)->click();
        });
        const Text question(TR("SaveQuestion", "Would you like to save this score?"));
        boxes.ask_yes_no(question, Text(TR("SaveQuestion", "save score?")), Text());
        QCOMPARE(text, words(question));
        QVERIFY2(text != QStringLiteral("Would you like to save this score?"), qPrintable(text));
        // ("No" is Spanish and Italian too.)
        QVERIFY2(!yes.isEmpty() && yes != QStringLiteral("Yes") && !no.isEmpty(), qPrintable(yes + u' ' + no));
    }

    // A failed save told in German: the game's words around the store's own
    // message, which comes through whole (the file, the system's reason).
    void aStoreFailureIsToldInThePlayersLanguage() {
        InLanguage in(QStringLiteral("de"));
        QtTestGame t;
        t.store.fail_writes = true;
        t.store.notice =
            Text::value("The damaged file /home/a/.config/snake-game/snake.db was kept as snake.db.1.bad.");
        t.game.run([&] {
            t.f.MNUnew_Click();
            t.f.game_over();
        });
        QTest::keyClicks(t.scores().name_box(), QStringLiteral("Alice"));
        QTest::keyClick(t.scores().name_box(), Qt::Key_Return);
        QCOMPARE(t.message_box.informed_texts.size(), size_t(1));
        const QString told = words(t.message_box.informed_texts[0]);
        QCOMPARE(told, QStringLiteral("Dein Ergebnis ließ sich nicht speichern.\n\nThe store cannot be written.\n\n"
                                      "Das Spiel geht weiter; die bisher gespeicherten Ergebnisse bleiben unverändert."
                                      "\n\nThe damaged file /home/a/.config/snake-game/snake.db was kept as "
                                      "snake.db.1.bad."));
    }

    // The store's own messages, told in the player's language after a save:
    // whole sentences, with the file names, the system's words and the
    // counts as they are, each count in the language's own form, and a path
    // whole in a right-to-left language (an isolate, so that its "/" stays
    // at its start).
    void aStoreMessageIsToldInThePlayersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<StoreMessage>("message");
        QTest::addColumn<bool>("failed");   // the save failed with it, or went through and told it
        QTest::addColumn<QString>("told");
        const std::string file = "/home/a/.config/snake-game/snake.db";
        const QString kept = QStringLiteral(
            "Das Spiel geht weiter; die bisher gespeicherten Ergebnisse bleiben "
            "unverändert.");
        StoreMessage m;
        m.kind = StoreMessage::Kind::cannot_open;
        m.file = file;
        m.reason = "Permission denied";
        QTest::newRow("de: a failure with the system's reason")
            << QStringLiteral("de") << m << true
            << QStringLiteral(
                   "Dein Ergebnis ließ sich nicht speichern.\n\nDie Ergebnisdatei "
                   "/home/a/.config/snake-game/snake.db ließ sich nicht öffnen: Permission denied.\n\n") +
                   kept;
        StoreMessage because;
        because.kind = StoreMessage::Kind::sqlite_failure;
        because.file = file;
        because.writing = true;
        because.reason = "disk I/O error";
        m = {};
        m.kind = StoreMessage::Kind::not_replaced;
        m.file = file;
        m.why = Why{Why::Cause::cut_short};
        m.because = {because};
        QTest::newRow("de: a failure within a failure")
            << QStringLiteral("de") << m << true
            << QStringLiteral(
                   "Dein Ergebnis ließ sich nicht speichern.\n\nDie Ergebnisdatei "
                   "/home/a/.config/snake-game/snake.db ist beschädigt (sie wurde abgeschnitten) und ließ "
                   "sich nicht ersetzen: Die Ergebnisdatei /home/a/.config/snake-game/snake.db ließ sich nicht "
                   "schreiben: disk I/O error. Nichts wurde verschoben; alle Einträge sind noch in ihr.\n\n") +
                   kept;
        m = {};
        m.kind = StoreMessage::Kind::damaged_all_read;
        m.why = Why{Why::Cause::no_score_table};
        m.aside = "snake-damaged-20261214-101500.db";
        const QString ru = QStringLiteral(
            "Файл результатов был повреждён (в нём нет таблицы результатов). Все "
            "результаты в нём удалось прочитать: %1 в новый файл результатов. "
            "Повреждённый файл переименован в:\n\n"
            "snake-damaged-20261214-101500.db");
        for (const auto& [count, carried] : {std::pair{1, "1 результат перенесён"},
                                             {3, "3 результата перенесены"},
                                             {11, "11 результатов перенесено"},
                                             {21, "21 результат перенесён"}}) {
            m.count = std::uint64_t(count);
            QTest::addRow("ru: %d carried over", count)
                << QStringLiteral("ru") << m << false << ru.arg(QString::fromUtf8(carried));
        }
        m.kind = StoreMessage::Kind::damaged_some_read;
        m.timed_out = true;
        m.count = 22;
        QTest::newRow("pl: 22 carried over, others not in time")
            << QStringLiteral("pl") << m << false
            << QStringLiteral(
                   "Plik wyników był uszkodzony (nie zawiera tabeli wyników). 22 wyniki przeniesiono do "
                   "nowego pliku wyników; innych nie udało się odczytać w czasie, jaki może zająć zapis, i "
                   "wciąż są w uszkodzonym pliku, którego nazwę zmieniono na:\n\nsnake-damaged-20261214-101500.db");
        m = {};
        m.kind = StoreMessage::Kind::damaged_all_read;
        m.why = Why{Why::Cause::cut_short};
        m.aside = "snake-damaged-20261214-101500.db";
        m.count = 2;
        QTest::newRow("ar: two carried over")
            << QStringLiteral("ar") << m << false
            << QStringLiteral(
                   "كان ملف النتائج تالفًا (اقتُطع جزء منه). أمكن قراءة كل النتائج فيه: نُقلت نتيجتان إلى "
                   "ملف نتائج جديد. وأُعيدت تسمية الملف التالف إلى:\n\n\u2068snake-damaged-20261214-101500.db"
                   "\u2069");
        m = {};
        m.kind = StoreMessage::Kind::beside_put_aside;
        m.file = file;
        m.path = file + "-wal";
        m.why = Why{Why::Cause::log_beside};
        m.aside = "snake-damaged-20261214-101500.wal";
        QTest::newRow("ar: a file beside, put aside")
            << QStringLiteral("ar") << m << false
            << QStringLiteral(
                   "الملف \u2068/home/a/.config/snake-game/snake.db-wal\u2069 بجانب ملف النتائج لم تكتبه "
                   "هذه اللعبة (سجل كتابة مسبقة)، لذا لم يُستخدم. أُعيدت تسميته إلى:\n\n"
                   "\u2068snake-damaged-20261214-101500.wal\u2069");
    }
    void aStoreMessageIsToldInThePlayersLanguage() {
        QFETCH(QString, language);
        QFETCH(StoreMessage, message);
        QFETCH(bool, failed);
        QFETCH(QString, told);
        InLanguage in(language);
        QtTestGame t;
        (failed ? t.store.failure : t.store.notice) = text(message);
        t.store.fail_writes = failed;
        t.game.run([&] {
            t.f.MNUnew_Click();
            t.f.game_over();
        });
        QTest::keyClicks(t.scores().name_box(), QStringLiteral("Alice"));
        QTest::keyClick(t.scores().name_box(), Qt::Key_Return);
        QCOMPARE(t.message_box.informed_texts.size(), size_t(1));
        QCOMPARE(words(t.message_box.informed_texts[0]), told);
        // English stays the store's own words.
        QCOMPARE(QString::fromStdString(text(message).english()), QString::fromStdString(english(message)));
    }

private:
    // A look-up in the score window, of `name`.
    static void lose_and_look(QtTestGame& t, const QString& name = QStringLiteral("nobody")) {
        t.game.run([&] { t.f.MNUscore_Click(); });
        QTest::keyClicks(t.scores().name_box(), name);
        QTest::keyClick(t.scores().name_box(), Qt::Key_Return);
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations.moc"
