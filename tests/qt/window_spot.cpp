// Where the score window and the save question go on real screen sizes and
// scales: never over what the player needs to see, unless nothing fits
// anywhere, and never off the screen.
#include <QtTest>

#include "qt/window_spot.h"

namespace {

// The windows as openbox frames them, in Qt's logical pixels: the main
// window's client area is 298 x 293 (the playfield and the menu bar), the
// score window's 319 x 205, the question box about 320 x 120. Openbox's
// frame is 1 device pixel at the sides and the bottom and 20 on top.
constexpr QSize main_client(298, 293);
constexpr QSize scores_client(319, 205);
constexpr QSize question_whole(320, 120);
// The entry (headings and fields) inside the score window's client area.
constexpr QRect entry_in_scores(8, 56, 305, 129);

qint64 covered(const QRect& window, const QRect& avoid) {
    const QRect both = window.intersected(avoid);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The least a window of this size can cover of `avoid` anywhere in the
// room, found by trying every place.
qint64 least_possible(const QRect& room, QSize whole, const QRect& avoid) {
    qint64 least = -1;
    for (int y = room.top(); y + whole.height() <= room.top() + room.height(); ++y) {
        for (int x = room.left(); x + whole.width() <= room.left() + room.width(); ++x) {
            const qint64 c = covered(QRect(QPoint(x, y), whole), avoid);
            if (least < 0 || c < least) least = c;
            if (least == 0) return 0;
        }
    }
    return least;
}

// The main window where openbox would put it: halfway down the screen, at
// its left or right edge or in its middle.
QRect main_window_on(const QRect& room, QSize whole, const QString& where) {
    int x = (room.width() - whole.width()) / 2;
    if (where == "left") x = 0;
    if (where == "right") x = room.width() - whole.width();
    return {QPoint(x, (room.height() - whole.height()) / 2), whole};
}

// A window placed clear of `avoid`: wholly on the screen, covering no more
// of it than it must.
void expect_least_cover(const QRect& placed, const QRect& room, const QRect& avoid) {
    QVERIFY2(room.contains(placed), "wholly on the screen");
    QCOMPARE(covered(placed, avoid), least_possible(room, placed.size(), avoid));
}

}   // namespace

class WindowSpotTest : public QObject {
    Q_OBJECT
private slots:
    void placesOnEveryScreen_data() {
        QTest::addColumn<QSize>("screen");   // device pixels
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("where");   // the main window: at the left, centred, at the right
        for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
            for (const double scale : {1.0, 1.5, 2.0}) {
                for (const char* where : {"left", "centre", "right"}) {
                    QTest::addRow("%dx%d at %g, main window %s", screen.width(), screen.height(), scale, where)
                        << screen << scale << QString::fromLatin1(where);
                }
            }
        }
    }
    void placesOnEveryScreen() {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(QString, where);
        const QRect room(QPoint(0, 0), (QSizeF(screen) / scale).toSize());
        const int side = qMax(1, qRound(1 / scale)), top = qRound(20 / scale);
        const QMargins frame(side, top, side, side);
        const QSize scores_whole = scores_client.grownBy(frame);
        const QRect main = main_window_on(room, main_client.grownBy(frame), where);

        const QRect scores(spot_near({.anchor = main, .avoid = main, .room = room}, scores_whole), scores_whole);
        expect_least_cover(scores, room, main);
        // Beside where a side has room.
        const bool beside = scores.right() < main.left() || scores.left() > main.right();
        const bool side_room = room.right() - main.right() > scores_whole.width() + 12 ||
                               main.left() - room.left() > scores_whole.width() + 12;
        if (side_room) QVERIFY2(beside && scores.top() == main.top(), "beside, at the main window's height");

        // The question goes clear of the entry it asks about.
        const QRect entry = entry_in_scores.translated(scores.topLeft() + QPoint(frame.left(), frame.top()));
        const QRect question(spot_near({.anchor = scores, .avoid = entry, .room = room}, question_whole),
                             question_whole);
        expect_least_cover(question, room, entry);
        QCOMPARE(covered(question, entry), qint64(0));
    }

    // Where nothing fits clear of the main window, the least is covered,
    // and the window stays on the screen even if it is larger than it.
    void smallRooms_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("whole");
        QTest::newRow("a corner covers least") << QRect(0, 0, 683, 512) << QRect(191, 96, 300, 320) << QSize(321, 230);
        QTest::newRow("the main window off-centre")
            << QRect(0, 0, 683, 512) << QRect(300, 60, 300, 320) << QSize(321, 230);
        QTest::newRow("a room that is not at the origin")
            << QRect(1024, 24, 683, 488) << QRect(1215, 120, 300, 320) << QSize(321, 230);
        QTest::newRow("wider than the room") << QRect(0, 0, 300, 600) << QRect(0, 0, 300, 200) << QSize(400, 100);
    }
    void smallRooms() {
        QFETCH(QRect, room);
        QFETCH(QRect, main);
        QFETCH(QSize, whole);
        const QRect spot(spot_near({.anchor = main, .avoid = main, .room = room}, whole), whole);
        if (whole.width() <= room.width()) {
            expect_least_cover(spot, room, main);
        } else {
            QCOMPARE(spot.left(), room.left());   // its left part, with the title and the buttons, in sight
            QVERIFY(spot.top() >= room.top() && spot.bottom() <= room.bottom());
        }
    }
};

QTEST_MAIN(WindowSpotTest)
#include "window_spot.moc"
