// The command line: --help and --version answer and stop, Qt's standard
// options are left for Qt, anything else is refused; the help fits a
// terminal in every language.
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "qt/language/language.h"
#include "qt/language/words.h"
#include "qt/resources.h"

namespace {
// This value never collides with a real status, because value_or turns "no status" into -1.
constexpr int start_game = -1;   // stands for "no exit status: the game starts"

// The columns a terminal gives a character: two for a wide one (Chinese,
// Japanese, Korean, full-width forms), none for a combining mark or an
// invisible direction mark, one for any other.
int columns(char32_t c) {
    // The category is checked before the wide ranges, so a mark inside a wide range still counts
    // as zero columns.
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
        return 0;
    // Both ends of each range are included.
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    const bool wide = in(0x1100, 0x115F) || in(0x2E80, 0x303E) || in(0x3041, 0x33FF) || in(0x3400, 0x4DBF) ||
                      in(0x4E00, 0x9FFF) || in(0xA000, 0xA4CF) || in(0xAC00, 0xD7A3) || in(0xF900, 0xFAFF) ||
                      in(0xFE30, 0xFE4F) || in(0xFF00, 0xFF60) || in(0xFFE0, 0xFFE6) || in(0x20000, 0x3FFFD);
    return wide ? 2 : 1;
}

// toUcs4 joins surrogate pairs, so a character beyond U+FFFF is measured once rather than as two
// halves.
int columns(const QString& line) {
    int n = 0;
    for (const char32_t c : line.toUcs4()) n += columns(c);
    return n;
}
}   // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // The translations are in the program's resources.
    void initTestCase() { init_game_resources(); }

    // Each row gives the arguments after the program name, the expected status, the text stdout
    // must start with, and a piece stderr must contain. An empty expectation means that stream
    // must be empty.
    void cases_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out_starts");
        QTest::addColumn<QString>("err_has");

        // The expected line is built from snake_version(), so the test follows the program's
        // version.
        const QString version = QStringLiteral("snake ") + snake_version() + '\n';
        QTest::newRow("no arguments") << QStringList{} << start_game << ""
                                      << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: snake"
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: snake"
                            << "";
        // Only the first request is answered, so the output starts with the version line and no
        // help follows it.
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
        // "300x300+10+10" is read as the value of -qwindowgeometry, not as a stray argument.
        QTest::newRow("flags and values mixed")
            << QStringList{"-reverse", "-qwindowgeometry", "300x300+10+10", "-widgetcount"} << start_game << ""
            << "";
        // "-x" is taken as the title's value, so it is not reported as an unknown option.
        QTest::newRow("a value that looks like an option") << QStringList{"-qwindowtitle", "-x"} << start_game << ""
                                                           << "";
        QTest::newRow("Qt's option, then help") << QStringList{"-style", "Fusion", "--help"} << 0 << "Usage: snake"
                                                << "";
        // Every refusal in these rows exits with status 2.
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
        // A bad option refuses the whole command line even after --help; the empty out_starts
        // requires that nothing was printed to stdout.
        QTest::newRow("bad one after help") << QStringList{"--help", "-x"} << 2 << ""
                                            << "unknown option '-x'";
    }
    void cases() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out_starts);
        QFETCH(QString, err_has);

        // The strings are all added before any pointer is taken, so the char* pointers into them
        // stay valid. The array ends in a null pointer, as main's argv does.
        std::vector<std::string> texts{"snake"};
        for (const auto& a : args) texts.push_back(a.toStdString());
        std::vector<char*> argv;
        for (auto& t : texts) argv.push_back(t.data());
        argv.push_back(nullptr);

        std::ostringstream out, err;
        const auto got = handle_command_line(int(texts.size()), argv.data(), out, err);

        // A run that starts the game returns no value, which value_or turns into start_game.
        QCOMPARE(got.value_or(start_game), status);
        const QString o = QString::fromStdString(out.str());
        const QString e = QString::fromStdString(err.str());
        // An empty out_starts requires stdout to be empty, not merely to start with nothing.
        QVERIFY2(out_starts.isEmpty() ? o.isEmpty() : o.startsWith(out_starts), qPrintable(o));
        if (err_has.isEmpty()) {
            QVERIFY2(e.isEmpty(), qPrintable(e));
        } else {
            QVERIFY2(e.contains(err_has), qPrintable(e));
            // A refusal points at the help rather than printing it all.
            QVERIFY(e.contains("snake --help"));
        }
    }

    // A terminal is 80 columns wide: each line of the help, in each
    // language the game ships, fits it whole, and names the options as the
    // program takes them. (The pseudo-language is longer on purpose.)
    void helpFitsATerminal_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        // The null QString row above stands for English. en_XA gets no row.
        for (const QString& name : language::shipped())
            if (name != QStringLiteral("en_XA")) QTest::newRow(qPrintable(name)) << name;
    }
    void helpFitsATerminal() {
        QFETCH(QString, language);
        language::use(language);
        std::ostringstream out, err;
        const char* const argv[] = {"snake", "--help", nullptr};
        // Passing `words` makes the help come out in the current language. cases() passes no
        // translator.
        const auto got = handle_command_line(2, argv, out, err, [](const Text& t) { return words(t).toStdString(); });
        language::use(QString());
        QCOMPARE(got.value_or(start_game), 0);
        const QString help = QString::fromStdString(out.str());
        const QStringList lines = help.split(u'\n');
        // Requiring more than 10 lines keeps an empty or cut-off help from passing the width check
        // with nothing to check.
        QVERIFY2(lines.size() > 10, qPrintable(help));
        // For example, 40 wide characters take exactly 80 columns and pass, while 41 would fail.
        for (const QString& line : lines)
            QVERIFY2(columns(line) <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(columns(line)).arg(line)));
        // The option names must appear literally in every language, as the program accepts them.
        for (const char* option :
             {"-h, --help", "-v, --version", "-style", "-platform", "-reverse", "-qwindowgeometry"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line.moc"
