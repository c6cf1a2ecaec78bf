// The "Play More Games" link: only web addresses reach the desktop's
// handler, and a failure is told, never fatal.
#include <QtTest>

#include "forms/score_window_layout.h"
#include "game/more_games_link.h"
#include "support/fakes.h"

namespace {
// Goes through t.game.run like every other handler call in these tests, so the click is handled as
// a game event; the argument 1 is passed to lblurl_Click as it stands.
void click_link(TestGame& t) {
    t.game.run([&] { t.game.save.lblurl_Click(1); });
}
// Every test below that clicks the link opens the score window from the main form's menu first.
void open_score_window(TestGame& t) { t.menu(&Form1::MNUscore_Click); }
// Stores the player's own page under the link's key; an empty result from write means the store
// reported no error.
void set_own_page(TestGame& t, const std::string& url) {
    QVERIFY(t.store.write({{more_games_app, more_games_section, more_games_key, url}}).empty());
}
}   // namespace

class ScoreLinkTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a target with what web_address returns, and an empty result means the target
    // is refused. Spaces at both ends are trimmed, and capital letters are kept as typed. Any
    // whitespace or backslash left inside, a second argument, another scheme, or a missing or
    // empty host refuses the whole target.
    void webAddress_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://example.org/games?tag=snake"
                               << "https://example.org/games?tag=snake";
        QTest::newRow("http, capitals") << "HTTP://Example.org"
                                        << "HTTP://Example.org";
        QTest::newRow("spaces at both ends") << "  https://example.org/  "
                                             << "https://example.org/";
        QTest::newRow("one-letter host") << "http://a"
                                         << "http://a";
        QTest::newRow("no host") << "https://"
                                 << "";
        QTest::newRow("empty host") << "https:///etc/passwd"
                                    << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("a command") << "calc.exe"
                                   << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("second argument") << "https://example.org -new-window"
                                         << "";
        QTest::newRow("line break") << "https://example.org\nrm -rf"
                                    << "";
        QTest::newRow("tab") << "https://example.org\t"
                             << "";
        QTest::newRow("backslash") << "https://example.org\\..\\x"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("spaces") << "   "
                                << "";
    }
    void webAddress() {
        // The results are compared as QString, so a failing row prints both texts.
        QFETCH(QString, target);
        QFETCH(QString, opened);
        QCOMPARE(QString::fromStdString(web_address(target.toStdString())), opened);
    }

    // With nothing stored, the click opens score_window::default_link, exactly once, and shows no
    // message.
    void opensTheDesignedPage() {
        TestGame t;
        open_score_window(t);
        click_link(t);
        QCOMPARE(t.browser.opened, std::vector<std::string>{score_window::default_link});
        QVERIFY(t.message_box.informed.empty());
    }

    void aStoreThatCannotBeReadLeavesTheDesignedPage() {
        TestGame t;
        // A page of the player's own is stored before reads fail, so the fallback to the designed
        // page comes from the failed read, not from an empty store; unlike a failed name look-up,
        // it is not told.
        set_own_page(t, "https://example.org/more");
        t.store.fail_reads = true;
        open_score_window(t);
        click_link(t);
        QCOMPARE(t.browser.opened, std::vector<std::string>{score_window::default_link});
        QVERIFY(t.message_box.informed.empty());
    }

    // What the store did on its own while the link's page was looked up is
    // told then, not later with some other look-up.
    void aNoticeFromTheStoreIsToldWithTheLink() {
        TestGame t;
        open_score_window(t);
        // The notice is set after the window opens, so it is only picked up by the click's
        // look-up.
        t.store.notice = Text::value("The damaged file was put aside.");
        click_link(t);
        QCOMPARE(t.browser.opened, std::vector<std::string>{score_window::default_link});
        QCOMPARE(int(t.message_box.informed.size()), 1);
        QCOMPARE(t.message_box.informed[0].first, std::string("The damaged file was put aside."));
        // Typing a name and pressing key 13 reaches the store again; the count staying at one
        // shows the notice is not told a second time.
        t.type_name("Bob");
        t.score_key(13);
        QCOMPARE(int(t.message_box.informed.size()), 1);
    }

    void thePlayersOwnPageWins() {
        TestGame t;
        // The spaces at both ends are trimmed before opening, as in the webAddress row for them.
        set_own_page(t, " https://example.org/more ");
        open_score_window(t);
        click_link(t);
        QCOMPARE(t.browser.opened, std::vector<std::string>{"https://example.org/more"});
    }

    // A setting that is not a web address is never opened; the designed page is.
    void anOwnPageThatIsNoWebAddressIsIgnored() {
        TestGame t;
        set_own_page(t, "file:///etc/passwd");
        open_score_window(t);
        click_link(t);
        QCOMPARE(t.browser.opened, std::vector<std::string>{score_window::default_link});
    }

    void aTargetThatIsNoWebAddressIsToldNotOpened() {
        TestGame t;
        open_score_window(t);
        // The tag is changed after the window opens, so the click's own target is not a web
        // address.
        t.game.save.controls.lblurl1.tag = "explorer.exe";
        click_link(t);
        QVERIFY(t.browser.opened.empty());
        QCOMPARE(int(t.message_box.informed.size()), 1);
        QCOMPARE(t.message_box.informed[0].first, std::string("The page for more games could not be opened."));
        QVERIFY(!t.game.ended());
    }

    void aBrowserThatFailsIsToldAndTheGameGoesOn() {
        TestGame t;
        // The fake browser reports failure; opened still holds one entry, so the attempt was made
        // before the failure was told.
        t.browser.succeed = false;
        open_score_window(t);
        click_link(t);
        QCOMPARE(int(t.browser.opened.size()), 1);
        QCOMPARE(int(t.message_box.informed.size()), 1);
        const auto& [text, title] = t.message_box.informed[0];
        QCOMPARE(title, std::string("Play More Games"));
        QVERIFY(text.starts_with("The page for more games could not be opened."));
        // The message names the page that could not be opened, and the score window stays visible
        // afterwards.
        QVERIFY(text.find(score_window::default_link) != std::string::npos);
        QVERIFY(!t.game.ended());
        QVERIFY(!t.program.failed);
        QVERIFY(t.game.save.window.visible);
    }
};

QTEST_APPLESS_MAIN(ScoreLinkTest)
#include "more_games_link.moc"
