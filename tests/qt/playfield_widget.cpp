// The playfield keeps its picture and redraws only what changed: after any
// run of events the picture must equal one painted whole from the model.
#include <QtTest>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "qt/fonts.h"
#include "qt/playfield_widget.h"
#include "qt/resources.h"
#include "support/fakes.h"

namespace {
QImage picture_of(QWidget& w) {
    const qreal ratio = w.devicePixelRatioF();
    QImage image(w.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    w.render(&image);
    return image;
}
}   // namespace

class PlayfieldSceneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        init_game_resources();
        fonts::load();
    }

    void piecewiseEqualsWhole() {
        TestGame t;
        PlayfieldWidget kept(t.game.form1);
        kept.show();
        picture_of(kept);   // the first picture, from then on kept up to date
        const int16_t keys[] = {vk::up, vk::left, vk::down, vk::right, vk::p, vk::space};
        auto check = [&](const char* when) {
            kept.refresh();
            PlayfieldWidget fresh(t.game.form1);   // paints everything anew
            fresh.show();
            QVERIFY2(picture_of(kept) == picture_of(fresh), when);
        };
        check("title");
        t.game.module1.level = 3;
        t.new_game();
        check("new game");
        // Steer back over the start row, where segments overlap off the grid.
        t.ticks(2);
        t.key_down(vk::up);
        t.ticks(1);
        t.key_down(vk::left);
        t.ticks(3);
        check("over the start row");
        t.key_down(vk::down);
        t.ticks(1);
        check("crossing");
        t.c().point1.left = t.by_order(0).left + 135 * 3;
        t.c().point1.top = t.by_order(0).top + 15;
        t.key_down(vk::right);
        for (int i = 0; i < 40 && is_true(t.f.playing); ++i) {
            t.ticks(1);
            if (i % 5 == 0) t.key_down(keys[i / 5 % 6]);
            check("playing");
        }
        t.ticks(200);
        check("lost");
        t.key_down(vk::p);
        check("paused after the loss");
        t.level("Easy");
        check("level changed");
    }
};

QTEST_MAIN(PlayfieldSceneTest)
#include "playfield_widget.moc"
