// The score window's name entry over an in-memory score table: saving after
// a lost game, looking a name up, and what the player hears when the table
// cannot be written.
#include <QtTest>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "scores/score_table.h"
#include "support/fakes.h"

namespace {

// A lost game with the given score, which opens the score window in mode 1.
void lose(TestGame& t, int16_t score) {
    // New, the score and game_over run in one game.run, so a loss is reached without playing any
    // steps.
    t.game.run([&] {
        t.f.MNUnew_Click();
        t.game.module1.score = score;
        t.f.game_over();
    });
}

// Opens the score window from the menu; the tests treat this as mode 2, the look-up.
void my_score(TestGame& t) { t.menu(&Form1::MNUscore_Click); }

// The shift argument goes to the key handler with Enter: 0 for none, 1 for Shift, 2 for Ctrl, as
// the rows of entryAsksAndSavesOnYes name them.
void enter(TestGame& t, const std::string& name, int16_t shift = 0) {
    t.type_name(name);
    t.score_key(vk::enter, shift);
}

// Reads the entry straight from the store, past the window; a name with no entry gives an empty
// score and level, which several tests check with empty().
ScoreEntry stored(TestGame& t, const std::string& name) { return read_entry(t.store, name); }

// An entry counts as shown when the three labels are filled and the name box is hidden;
// box_visible carries the name box's visibility.
struct Fields {
    std::string name, level, score;
    bool box_visible;
};
Fields fields(TestGame& t) {
    const auto& c = t.game.save.controls;
    return {c.name_lbl.caption, c.Level_lbl.caption, c.score_lbl.caption, c.name_txt.visible};
}

}   // namespace

class ScoreWindowLogicTest : public QObject {
    Q_OBJECT
private slots:
    // Four rows cover both modes: Enter with an empty box, and a key other than Enter with a name
    // typed.
    void onlyEnterWithANameActs_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("entry, empty box") << 1 << "" << int(vk::enter);
        QTest::newRow("lookup, empty box") << 2 << "" << int(vk::enter);
        QTest::newRow("entry, another key") << 1 << "Bob" << int(vk::space);
        QTest::newRow("lookup, another key") << 2 << "Bob" << int('B');
    }
    void onlyEnterWithANameActs() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(int, key);
        TestGame t;
        // Bob is stored first, so a look-up could find him; the write count is read after this, so
        // only writes made by the window count.
        QVERIFY(save_entry(t.store, "Bob", "35", "Hard").empty());
        const int writes = t.store.writes;
        if (mode == 1) lose(t, 35);
        else my_score(t);
        t.type_name(name.toStdString());
        t.score_key(int16_t(key));
        QVERIFY(t.message_box.asked.empty());
        QVERIFY(t.message_box.informed.empty());
        // Nothing is asked, told or written, and the typed name stays in the box for the player.
        QCOMPARE(t.store.writes, writes);
        const Fields f = fields(t);
        QVERIFY(f.name.empty() && f.level.empty() && f.score.empty());
        QVERIFY(f.box_visible);
        QCOMPARE(t.game.save.controls.name_txt.text, name.toStdString());
    }

    // Shift and Ctrl with Enter act as Enter.
    void entryAsksAndSavesOnYes_data() {
        QTest::addColumn<int>("shift");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Shift+Enter") << 1;
        QTest::newRow("Ctrl+Enter") << 2;
    }
    void entryAsksAndSavesOnYes() {
        QFETCH(int, shift);
        TestGame t;
        // The level is set before the loss, so the entry carries "Hard" rather than "Medium".
        t.level("Hard");
        lose(t, 35);
        // score2lbl holds 35 before Enter and reads "0" after it, while module1.score keeps 35:
        // the main window's label is reset, but the game's score is kept.
        t.c().score2lbl.caption = "35";
        enter(t, "Bob", int16_t(shift));
        QCOMPARE(int(t.message_box.asked.size()), 1);
        QCOMPARE(t.message_box.asked[0].first, std::string("Would you like to save this score?"));
        QCOMPARE(t.message_box.asked[0].second, std::string("save score?"));
        const Fields f = fields(t);
        QCOMPARE(f.name, std::string("Bob"));
        QCOMPARE(f.level, std::string("Hard"));
        QCOMPARE(f.score, std::string("35"));
        QVERIFY(!f.box_visible);
        QCOMPARE(t.c().score2lbl.caption, std::string("0"));
        QCOMPARE(t.game.module1.score, int16_t(35));
        QCOMPARE(stored(t, "Bob").score, std::string("35"));
        QCOMPARE(stored(t, "Bob").level, std::string("Hard"));
        QCOMPARE(t.store.writes, 1);   // score and level in one write
        QVERIFY(t.message_box.informed.empty());
    }

    void whileTheQuestionIsOpenNoCommandActs_data() {
        QTest::addColumn<int>("command");
        // Each row's index picks the case of the same number in the switch below, so the names and
        // the cases must stay in the same order.
        const char* names[] = {"my score",
                               "New",
                               "Hard",
                               "Exit",
                               "main close box",
                               "P key",
                               "F2 pressed and released",
                               "Back button",
                               "link",
                               "score close box",
                               "Enter again",
                               "Escape on the score window"};
        for (int i = 0; i < int(std::size(names)); ++i) QTest::newRow(names[i]) << i;
    }
    void whileTheQuestionIsOpenNoCommandActs() {
        QFETCH(int, command);
        TestGame t;
        lose(t, 35);
        // while_open runs while the save question is shown, so each command is tried while the
        // question waits for its answer.
        t.message_box.while_open = [&] {
            switch (command) {
                case 0: t.menu(&Form1::MNUscore_Click); break;
                case 1: t.new_game(); break;
                case 2: t.level("Hard"); break;
                case 3: t.menu(&Form1::MNUexit_Click); break;
                case 4: t.game.run([&] { t.f.close_box(); }); break;
                case 5: t.key_down(vk::p); break;
                case 6: t.press(vk::f2); break;
                case 7: t.game.run([&] { t.game.save.back_Click(); }); break;
                case 8: t.game.run([&] { t.game.save.lblurl_Click(1); }); break;
                case 9: t.game.run([&] { t.game.save.close_box(); }); break;
                case 10: t.score_key(vk::enter); break;
                case 11:
                    t.game.run([&] {
                        int16_t escape = vk::escape;
                        t.game.save.Form_KeyDown(escape, 0);
                    });
                    break;
            }
        };
        enter(t, "Bob");
        QCOMPARE(int(t.message_box.asked.size()), 1);
        // After the answer nothing has ended, nothing has gone to the browser, both windows are
        // shown and loaded, and the save mode, the level label, the pause label and the playing
        // flag are all unchanged by the command.
        QVERIFY(!t.program.ended && !t.game.ended());
        QVERIFY(t.browser.opened.empty());
        QVERIFY(t.f.window.visible && t.game.save.window.visible && t.game.save.window.loaded);
        QVERIFY(t.game.module1.save_mode == SaveMode::after_loss);
        QCOMPARE(t.c().levellbl2.caption, std::string("Medium"));
        QVERIFY(!t.c().Label1.visible || t.c().Label1.caption != "Game paused!");
        QCOMPARE(t.f.playing, kFalse);
        // Yes saved the entry shown when Enter was pressed.
        QCOMPARE(stored(t, "Bob").score, std::string("35"));
        // With no level chosen before the loss, the entry is saved as Medium.
        QCOMPARE(stored(t, "Bob").level, std::string("Medium"));
        const Fields f = fields(t);
        QCOMPARE(f.name + f.level + f.score, std::string("BobMedium35"));
        // Answered: commands act again.
        t.key_down(vk::p);
        QCOMPARE(t.c().Label1.caption, std::string("Game paused!"));
    }

    // Answered, the question leaves the entry shown and gives the keyboard
    // back to the game: the main window comes to the front, where F2 starts
    // the next game at once.
    void theAnswerGivesTheKeyboardBackToTheGame_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(MessageBox::yes);
        QTest::newRow("No") << int(MessageBox::no);
    }
    void theAnswerGivesTheKeyboardBackToTheGame() {
        QFETCH(int, answer);
        TestGame t;
        lose(t, 35);
        // The raise count is read before Enter; each answer, Yes and No alike, raises the main
        // window exactly once.
        const unsigned raised = t.f.window.raise_count;
        t.message_box.answers = {answer};
        enter(t, "Bob");
        QCOMPARE(t.f.window.raise_count, raised + 1);
        QVERIFY(t.f.window.visible && t.game.save.window.visible);
        const Fields f = fields(t);
        QCOMPARE(f.name + f.level + f.score, std::string("BobMedium35"));
        // No click in the main window is needed first; F2 starts the game straight away.
        t.press(vk::f2);
        QCOMPARE(t.f.playing, kTrue);
    }

    void aGameLostWhileTheQuestionIsOpenKeepsTheKeyboardForTheName() {
        TestGame t;
        lose(t, 35);
        // A new game runs behind the score window, and the minute in while_open lets it end in a
        // loss, which reopens the window for a name; so the main window is not raised and the name
        // box stays visible.
        t.new_game();
        t.message_box.while_open = [&] { t.clock.advance(60000); };
        const unsigned raised = t.f.window.raise_count;
        enter(t, "Cy");
        QVERIFY(t.game.save.controls.name_txt.visible);
        QCOMPARE(t.f.window.raise_count, raised);
    }

    // Escape is Back, as in any dialog; other keys that no control takes do
    // nothing.
    void escapeIsBack_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("back");
        // Escape closes the window in both modes; F2 and P in a look-up leave it open.
        QTest::newRow("after a loss, Escape") << 1 << int(vk::escape) << true;
        QTest::newRow("a look-up, Escape") << 2 << int(vk::escape) << true;
        QTest::newRow("a look-up, F2") << 2 << int(vk::f2) << false;
        QTest::newRow("a look-up, P") << 2 << int(vk::p) << false;
    }
    void escapeIsBack() {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(bool, back);
        TestGame t;
        if (mode == 1) lose(t, 35);
        else my_score(t);
        int16_t code = static_cast<int16_t>(key);
        t.game.run([&] { t.game.save.Form_KeyDown(code, 0); });
        QCOMPARE(t.game.save.window.visible, !back);
        // After a loss the main window stays visible whatever the key; in a look-up it shows again
        // only when Back closes the score window. The score window stays loaded in every row.
        QCOMPARE(t.f.window.visible, back || mode == 1);
        QVERIFY(t.game.save.window.loaded);
        QCOMPARE(t.f.playing, kFalse);
    }

    // F2 after a loss does what the loss message says, from the score
    // window too: Back, then a new game; not while a name is typed there,
    // and not in a look-up.
    void f2AfterALossIsBackAndANewGame_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("entry_shown");
        QTest::addColumn<bool>("new_game");
        // F2 starts a game after a loss only with the name box empty, or once the question is
        // answered; a half-typed name or a look-up keeps it from acting.
        QTest::newRow("empty name box") << 1 << "" << false << true;
        QTest::newRow("a name typed") << 1 << "Ann" << false << false;
        QTest::newRow("the entry shown, the question answered") << 1 << "Ann" << true << true;
        QTest::newRow("a look-up") << 2 << "" << false << false;
    }
    void f2AfterALossIsBackAndANewGame() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(bool, entry_shown);
        QFETCH(bool, new_game);
        TestGame t;
        if (mode == 1) lose(t, 35);
        else my_score(t);
        if (entry_shown) {
            // No is answered, so the entry is shown but nothing is stored.
            t.message_box.answers = {MessageBox::no};
            enter(t, typed.toStdString());
        } else {
            t.type_name(typed.toStdString());
        }
        int16_t code = vk::f2;
        t.game.run([&] { t.game.save.Form_KeyDown(code, 0); });
        QCOMPARE(t.f.playing, new_game ? kTrue : kFalse);
        QCOMPARE(t.game.save.window.visible, !new_game);
        if (!new_game) return;
        QVERIFY(t.f.window.visible);
        // The announcement names the level, Medium here, since no other level was chosen.
        QCOMPARE(t.told.back(), std::string("New game, level Medium"));
        // Its release, in the main window, starts no second game.
        t.clock.advance(100);
        // The first segment's position is read after the clock moves and compared after F2's
        // release; an unchanged value means the release neither restarted nor moved the snake.
        const float front = t.by_order(0).left;
        t.key_up(vk::f2);
        QCOMPARE(t.by_order(0).left, front);
    }

    // Escape is exactly Back: the next opening looks and starts the same,
    // with the heading of its own mode.
    void everyOpeningAsksInItsOwnWords_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Back") << "back";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the close box") << "close";
    }
    void everyOpeningAsksInItsOwnWords() {
        QFETCH(QString, leave);
        TestGame t;
        lose(t, 35);
        // The heading for an entry after a loss is kept exactly as the window shows it.
        QCOMPARE(t.game.save.controls.title.caption, std::string("enter you name"));
        // A half-typed name is left in the box before each way of leaving; the look-up that
        // follows must start with the box empty.
        t.type_name("half");
        int16_t escape = vk::escape;
        if (leave == "back") t.game.run([&] { t.game.save.back_Click(); });
        if (leave == "escape") t.game.run([&] { t.game.save.Form_KeyDown(escape, 0); });
        if (leave == "close") t.game.run([&] { t.game.save.close_box(); });
        my_score(t);
        QCOMPARE(t.game.save.controls.title.caption, std::string("What is your name?"));
        QCOMPARE(t.game.save.controls.name_txt.text, std::string());
        // Back and a second loss bring the heading of the loss mode back.
        t.game.run([&] { t.game.save.back_Click(); });
        lose(t, 35);
        QCOMPARE(t.game.save.controls.title.caption, std::string("enter you name"));
    }

    // "Saved" is said once the entry is stored: not after No, and not when
    // the store fails (its failure is a message of its own).
    void saysSavedOnceStored_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("said");
        // Only Yes with a store that works says "Saved"; No says nothing, and a failed write is
        // told by a message box instead.
        QTest::newRow("Yes") << int(MessageBox::yes) << false << true;
        QTest::newRow("No") << int(MessageBox::no) << false << false;
        QTest::newRow("Yes, the store fails") << int(MessageBox::yes) << true << false;
    }
    void saysSavedOnceStored() {
        QFETCH(int, answer);
        QFETCH(bool, fails);
        QFETCH(bool, said);
        TestGame t;
        lose(t, 35);
        t.store.fail_writes = fails;
        t.message_box.answers = {answer};
        // told is cleared after the loss, so only what Enter causes is compared, and "said" means
        // told holds exactly "Saved".
        t.told.clear();
        enter(t, "Ann");
        QCOMPARE(t.told == std::vector<std::string>({"Saved"}), said);
        QCOMPARE(t.message_box.informed.size(), size_t(fails ? 1 : 0));
    }

    void aGameLostWhileTheQuestionIsOpenLeavesTheSavedEntryAsShown() {
        TestGame t;
        lose(t, 35);
        t.new_game();   // a new game in the main window while the score window waits
        t.message_box.while_open = [&] {
            t.clock.advance(60000);   // long enough to run into a wall
            QCOMPARE(t.f.playing, kFalse);
            QVERIFY(t.game.save.controls.name_txt.visible);   // the window opened afresh for a name
        };
        enter(t, "Cy");
        // Cy is stored with score 0 and level Medium, from the game lost while the question was
        // open, not with the first loss's 35.
        QCOMPARE(stored(t, "Cy").score, std::string("0"));
        QCOMPARE(stored(t, "Cy").level, std::string("Medium"));
        QCOMPARE(t.store.values.size(), size_t(2));   // nothing under an empty name
    }

    void noStoresNothingAndKeepsTheEntryShown() {
        TestGame t;
        // No leaves the store untouched, yet the entry with 20 stays shown, the box is hidden and
        // the main score label is reset to "0".
        lose(t, 20);
        t.message_box.answers = {MessageBox::no};
        enter(t, "Bob");
        QCOMPARE(t.store.writes, 0);
        QVERIFY(stored(t, "Bob").score.empty());
        const Fields f = fields(t);
        QCOMPARE(f.name, std::string("Bob"));
        QCOMPARE(f.level, std::string("Medium"));
        QCOMPARE(f.score, std::string("20"));
        QVERIFY(!f.box_visible);
        QCOMPARE(t.c().score2lbl.caption, std::string("0"));
    }

    void aLowerScoreReplacesAHigherOne() {
        TestGame t;
        // The stored entry is replaced, not kept as the best: 420 on Hard gives way to 12 on Easy.
        QVERIFY(save_entry(t.store, "Bob", "420", "Hard").empty());
        t.level("Easy");
        lose(t, 12);
        enter(t, "Bob");
        QCOMPARE(stored(t, "Bob").score, std::string("12"));
        QCOMPARE(stored(t, "Bob").level, std::string("Easy"));
    }

    void aNameOfSpacesIsStoredAsTyped() {
        TestGame t;
        lose(t, 5);
        // Spaces are not trimmed: the entry is found under three spaces only, not under one or
        // under none.
        enter(t, "   ");
        QCOMPARE(stored(t, "   ").score, std::string("5"));
        QVERIFY(stored(t, " ").score.empty());
        QVERIFY(stored(t, "").score.empty());
    }

    // The name field shows the name as typed now, not as it was saved.
    void lookupFindsTheNameInOtherLetterCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("small letters") << "bob the great";
        QTest::newRow("capitals") << "BOB THE GREAT";
        QTest::newRow("as saved") << "Bob the Great";
    }
    // Look-up ignores letter case; the rows differ only in case, and the stored score and level
    // are found for each of them.
    void lookupFindsTheNameInOtherLetterCase() {
        QFETCH(QString, typed);
        TestGame t;
        QVERIFY(save_entry(t.store, "Bob the Great", "35", "Medium").empty());
        my_score(t);
        enter(t, typed.toStdString());
        const Fields f = fields(t);
        QCOMPARE(f.name, typed.toStdString());
        QCOMPARE(f.level, std::string("Medium"));
        QCOMPARE(f.score, std::string("35"));
        QVERIFY(!f.box_visible);
        QVERIFY(t.message_box.asked.empty());
    }

    void lookupWithoutEntryLetsThePlayerTryAgain() {
        TestGame t;
        QVERIFY(save_entry(t.store, "Bob", "35", "Medium").empty());
        my_score(t);
        // A trailing space finds no entry, because look-up does not trim; the box keeps the text
        // and nothing is told.
        enter(t, "Bob ");   // one space too many
        Fields f = fields(t);
        QVERIFY(f.name.empty() && f.level.empty() && f.score.empty());
        QVERIFY(f.box_visible);
        QCOMPARE(t.game.save.controls.name_txt.text, std::string("Bob "));
        QVERIFY(t.message_box.informed.empty());
        enter(t, "Bob");
        f = fields(t);
        QCOMPARE(f.name, std::string("Bob"));
        QCOMPARE(f.score, std::string("35"));
        QVERIFY(!f.box_visible);
    }

    // Stored texts are shown exactly, whatever they are.
    void lookupShowsTheStoredTextsExactly() {
        TestGame t;
        // A score with a leading space and no level is written straight to the store; the look-up
        // shows " 007" and an empty level as they stand.
        QVERIFY(t.store.write({{"Snake", "Scores", "Ann", " 007"}}).empty());   // a score left without its level
        my_score(t);
        enter(t, "ann");
        const Fields f = fields(t);
        QCOMPARE(f.score, std::string(" 007"));
        QCOMPARE(f.level, std::string());
        QVERIFY(!f.box_visible);
    }

    void aFailedSaveIsToldAndTheGameGoesOn() {
        TestGame t;
        // Ann's entry is stored before writes fail, so the failed save must leave earlier entries
        // as they were.
        QVERIFY(save_entry(t.store, "Ann", "99", "Hard").empty());
        t.store.fail_writes = true;
        lose(t, 35);
        enter(t, "Bob");
        QCOMPARE(int(t.message_box.informed.size()), 1);
        const auto& [text, title] = t.message_box.informed[0];
        QCOMPARE(title, std::string("Scores"));
        QVERIFY(text.starts_with("Your score could not be saved."));
        QVERIFY(text.find("The store cannot be written.") != std::string::npos);
        // The message gives the reason from the store and says that the game goes on; neither the
        // game nor the program ends.
        QVERIFY(text.find("The game goes on") != std::string::npos);
        QVERIFY(!t.game.ended());
        QVERIFY(!t.program.failed);
        QCOMPARE(stored(t, "Ann").score, std::string("99"));
        QVERIFY(stored(t, "Bob").score.empty());
        // The window and the game still answer.
        QCOMPARE(fields(t).score, std::string("35"));
        // One step after a new game the head's left edge has grown, so the snake moves right and
        // the game runs.
        t.new_game();
        const float front = t.by_order(0).left;
        t.ticks(1);
        QVERIFY(t.by_order(0).left > front);
        QCOMPARE(t.f.playing, kTrue);
    }

    // A store that cannot be read: the player is told why, the entry stays
    // empty for another try, and the game goes on.
    void aFailedLookupIsToldAndTheGameGoesOn() {
        TestGame t;
        QVERIFY(save_entry(t.store, "Bob", "35", "Medium").empty());
        t.store.fail_reads = true;
        // The store's notice is set together with the failed read, and it must arrive in the same
        // single message.
        t.store.notice = Text::value("The damaged file was put aside.");
        my_score(t);
        enter(t, "Bob");
        QCOMPARE(int(t.message_box.informed.size()), 1);
        const auto& [text, title] = t.message_box.informed[0];
        QCOMPARE(title, std::string("Scores"));
        QVERIFY(text.starts_with("The scores could not be read."));
        QVERIFY(text.find("The store cannot be read.") != std::string::npos);
        // The notice comes at the end of the failure message, after the reason.
        QVERIFY(text.ends_with("The damaged file was put aside."));
        const Fields f = fields(t);
        QVERIFY(f.name.empty() && f.level.empty() && f.score.empty());
        QVERIFY(f.box_visible);
        QVERIFY(!t.game.ended());
        // Once reads work again, the same Enter finds 35, and no further message is shown.
        t.store.fail_reads = false;
        enter(t, "Bob");
        QCOMPARE(fields(t).score, std::string("35"));
        QCOMPARE(int(t.message_box.informed.size()), 1);
    }

    // After a successful save the notice is told on its own, as the only message.
    void whatTheStoreDidOnItsOwnIsTold() {
        TestGame t;
        t.store.notice = Text::value("A copy of the damaged file was kept.");
        lose(t, 35);
        enter(t, "Bob");
        QCOMPARE(stored(t, "Bob").score, std::string("35"));
        QCOMPARE(int(t.message_box.informed.size()), 1);
        QCOMPARE(t.message_box.informed[0].first, std::string("A copy of the damaged file was kept."));
    }

    void aFailedSaveAlsoTellsWhatTheStoreDid() {
        TestGame t;
        t.store.fail_writes = true;
        t.store.notice = Text::value("A copy of the damaged file was kept.");
        lose(t, 35);
        enter(t, "Bob");
        // A failed save and the notice share one message box: the failure comes first, the notice
        // last.
        QCOMPARE(int(t.message_box.informed.size()), 1);
        const std::string& text = t.message_box.informed[0].first;
        QVERIFY(text.starts_with("Your score could not be saved."));
        QVERIFY(text.ends_with("A copy of the damaged file was kept."));
    }
};

QTEST_APPLESS_MAIN(ScoreWindowLogicTest)
#include "score_window.moc"
