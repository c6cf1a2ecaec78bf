// The game's pictures and window icon as the program holds them: whole, at
// the size each scale asks for, and used where they lie in the program
// rather than decoded or copied at start.
#include <QPainter>
#include <QResource>
#include <QtTest>

#include "forms/main_window_layout.h"
#include "qt/pictures.h"
#include "qt/resources.h"
#include "qt/twips.h"

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_game_resources(); }

    void picturesAreTheProgramsOwnBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background" << 1.0 << "background.rgb32" << QSize(424, 488);
        QTest::newRow("background, scale 2") << "background" << 2.0 << "background@2x.rgb32" << QSize(848, 976);
        QTest::newRow("title") << "title" << 1.0 << "title.rgb32" << QSize(442, 351);
        QTest::newRow("title, scale 1.5") << "title" << 1.5 << "title@2x.rgb32" << QSize(884, 702);
        QTest::newRow("title, scale 2") << "title" << 2.0 << "title@2x.rgb32" << QSize(884, 702);
        QTest::newRow("title fitted") << "title fitted" << 1.0 << "title-fitted.rgb32" << QSize(297, 281);
        QTest::newRow("title fitted, scale 2") << "title fitted" << 2.0 << "title-fitted@2x.rgb32" << QSize(594, 562);
    }
    void picturesAreTheProgramsOwnBytes() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage image = name == QLatin1String("title")          ? pictures::title(ratio)
                             : name == QLatin1String("title fitted") ? pictures::title_fitted(ratio)
                                                                     : pictures::background(ratio);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.devicePixelRatio(), size.width() > 500 ? 2.0 : 1.0);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Nothing decoded, nothing copied: the rows are the resource's bytes.
        const QResource resource(QStringLiteral(":/pictures/") + file);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(image.constBits(), resource.data() + 16);
        // Opaque, as the screen shows it.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 255);
    }

    // The title already stretched to its box is, pixel for pixel, the
    // title picture stretched there as the playfield stretches it; at a
    // scale it has no pixels for, there is none.
    void fittedTitleIsTheStretchedTitle_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void fittedTitleIsTheStretchedTitle() {
        QFETCH(qreal, ratio);
        const QRectF box = twips::rect_px(designed_main_window().BACKGROUND);
        const QImage title = pictures::title(ratio);
        // Drawn as the playfield draws it: from a little above the client
        // area, whose top edge cuts it.
        const int cut = int(-box.top() * ratio);
        QImage stretched((box.size() * ratio).toSize() - QSize(0, cut), QImage::Format_RGB32);
        stretched.setDevicePixelRatio(ratio);
        stretched.fill(Qt::black);
        {
            QPainter p(&stretched);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(box, title, QRectF(title.rect()));
        }
        QImage fitted = pictures::title_fitted(ratio);
        QCOMPARE(fitted.deviceIndependentSize(), box.size());
        fitted = fitted.copy(0, cut, fitted.width(), fitted.height() - cut);
        fitted.setDevicePixelRatio(ratio);
        QCOMPARE(fitted.convertToFormat(QImage::Format_RGB32), stretched);
        QVERIFY(pictures::title_fitted(1.5).isNull());
    }

    void windowIconHasTheWindowsSizes() {
        const QIcon icon = pictures::window_icon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {48, 48}, {64, 64}}));
        for (const QSize& size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // The snake on transparency: a clear corner, something drawn.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            int drawn = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) drawn += qAlpha(image.pixel(x, y)) == 255;
            QVERIFY2(drawn > size.width() * size.height() / 8, qPrintable(QString::number(drawn)));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures.moc"
