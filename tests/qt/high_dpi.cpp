// The main window at screen scales 1, 1.25, 1.5, 2 and 3: the same
// proportions everywhere, and drawn in device pixels (sharp), not as a
// scale-1 picture blown up. Each scale needs its own process; the test runs
// itself with `--grab FILE` under each QT_SCALE_FACTOR.
#include <QtTest>

#include <cmath>

#include "game/key_codes.h"
#include "qt/game_windows.h"
#include "qt/main_window_view.h"
#include "qt/playfield_widget.h"
#include "support/fakes.h"

namespace {

// A game a few steps in, the same at every scale.
int grab(const QString& file) {
    TestGame t;
    GameWindows windows(t.game);
    t.game.module1.level = 1;
    t.new_game();
    t.ticks(4);
    t.key_down(vk::down);
    t.ticks(3);
    windows.main().show();
    QWidget* playfield = windows.main().playfield();
    return playfield->grab().toImage().save(file) ? 0 : 1;
}

QImage grab_at(const QString& scale) {
    QTemporaryDir dir;
    const QString file = dir.filePath("grab.png");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", scale);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--grab", file});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

int count_colour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

}   // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        one_ = grab_at("1");
        QVERIFY(!one_.isNull());
    }

    void keepsProportionsAndSharpness_data() {
        QTest::addColumn<QString>("scale");
        for (const char* s : {"1.25", "1.5", "2", "3"}) QTest::newRow(s) << QString(s);
    }
    void keepsProportionsAndSharpness() {
        QFETCH(QString, scale);
        const double s = scale.toDouble();
        const QImage image = grab_at(scale);
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), int(std::lround(298 * s)));
        QCOMPARE(image.height(), int(std::lround(274 * s)));
        // The segments' dark grey and the food's red are painted as solid
        // device pixels: their areas grow with the square of the scale. A
        // blown-up picture would smear them into in-between colours.
        for (QRgb colour : {qRgb(64, 64, 64), qRgb(255, 0, 0)}) {
            const double expected = count_colour(one_, colour) * s * s;
            const double got = count_colour(image, colour);
            QVERIFY2(std::abs(got - expected) < 0.25 * expected,
                     qPrintable(
                         QString("colour %1: %2 pixels, expected about %3").arg(colour, 0, 16).arg(got).arg(expected)));
        }
    }

    void doubleScaleLooksLikeScaleOne() {
        const QImage two = grab_at("2");
        QVERIFY(!two.isNull());
        const QImage down = two.scaled(one_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double total = 0;
        int far = 0;
        for (int y = 0; y < one_.height(); ++y) {
            for (int x = 0; x < one_.width(); ++x) {
                const QColor a = one_.pixelColor(x, y), b = down.pixelColor(x, y);
                const int d =
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
                total += d;
                far += d > 120;
            }
        }
        const double pixels = one_.width() * one_.height();
        // Text and outlines render a little differently at each size; the
        // picture as a whole must be the same.
        qInfo("mean difference %.2f, %d pixels far off", total / pixels, far);
        QVERIFY2(total / pixels < 12.0, qPrintable(QString("mean difference %1").arg(total / pixels)));
        QVERIFY2(far < pixels * 0.01, qPrintable(QString("%1 pixels far off").arg(far)));
    }

private:
    QImage one_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QString(argv[1]) == "--grab") return grab(argv[2]);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "high_dpi.moc"
