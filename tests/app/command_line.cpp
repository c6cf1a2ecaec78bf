// The command line: --help and --version answer and stop, Qt's standard
// options are left for Qt, anything else is refused.
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {
constexpr int start_game = -1;   // stands for "no exit status: the game starts"
}   // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void cases_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out_starts");
        QTest::addColumn<QString>("err_has");

        const QString version = QStringLiteral("snake ") + snake_version() + '\n';
        QTest::newRow("no arguments") << QStringList{} << start_game << ""
                                      << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: snake"
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: snake"
                            << "";
        QTest::newRow("first request wins") << QStringList{"--version", "--help"} << 0 << version << "";
        QTest::newRow("unknown option") << QStringList{"--level=3"} << 2 << ""
                                        << "unknown option '--level=3'";
        // Qt's standard options, in the forms Qt reads, go through to Qt.
        QTest::newRow("-platform NAME") << QStringList{"-platform", "xcb"} << start_game << ""
                                        << "";
        QTest::newRow("-style NAME") << QStringList{"-style", "Fusion"} << start_game << ""
                                     << "";
        QTest::newRow("-style=NAME") << QStringList{"-style=Fusion"} << start_game << ""
                                     << "";
        QTest::newRow("--platform NAME") << QStringList{"--platform", "offscreen"} << start_game << ""
                                         << "";
        QTest::newRow("flags and values mixed")
            << QStringList{"-reverse", "-qwindowgeometry", "300x300+10+10", "-widgetcount"} << start_game << ""
            << "";
        QTest::newRow("a value that looks like an option") << QStringList{"-qwindowtitle", "-x"} << start_game << ""
                                                           << "";
        QTest::newRow("Qt's option, then help") << QStringList{"-style", "Fusion", "--help"} << 0 << "Usage: snake"
                                                << "";
        QTest::newRow("Qt's option without its value") << QStringList{"-style"} << 2 << ""
                                                       << "option '-style' needs a value";
        QTest::newRow("= where Qt takes none") << QStringList{"-platform=xcb"} << 2 << ""
                                               << "unknown option '-platform=xcb'";
        QTest::newRow("a flag of Qt's with a value") << QStringList{"-reverse=1"} << 2 << ""
                                                     << "unknown option '-reverse=1'";
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                                 << "unknown option '--bogus'";
        QTest::newRow("Qt-like but not Qt's") << QStringList{"-styles", "Fusion"} << 2 << ""
                                              << "unknown option '-styles'";
        QTest::newRow("a file") << QStringList{"scores.txt"} << 2 << ""
                                << "unexpected argument 'scores.txt'";
        QTest::newRow("lone dash") << QStringList{"-"} << 2 << ""
                                   << "unexpected argument '-'";
        QTest::newRow("empty") << QStringList{""} << 2 << ""
                               << "unexpected argument ''";
        QTest::newRow("bad one after help") << QStringList{"--help", "-x"} << 2 << ""
                                            << "unknown option '-x'";
    }
    void cases() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out_starts);
        QFETCH(QString, err_has);

        std::vector<std::string> texts{"snake"};
        for (const auto& a : args) texts.push_back(a.toStdString());
        std::vector<char*> argv;
        for (auto& t : texts) argv.push_back(t.data());
        argv.push_back(nullptr);

        std::ostringstream out, err;
        const auto got = handle_command_line(int(texts.size()), argv.data(), out, err);

        QCOMPARE(got.value_or(start_game), status);
        const QString o = QString::fromStdString(out.str());
        const QString e = QString::fromStdString(err.str());
        QVERIFY2(out_starts.isEmpty() ? o.isEmpty() : o.startsWith(out_starts), qPrintable(o));
        if (err_has.isEmpty()) {
            QVERIFY2(e.isEmpty(), qPrintable(e));
        } else {
            QVERIFY2(e.contains(err_has), qPrintable(e));
            // A refusal points at the help rather than printing it all.
            QVERIFY(e.contains("snake --help"));
        }
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line.moc"
