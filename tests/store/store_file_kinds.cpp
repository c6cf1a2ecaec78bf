// The store's file calls on this system (the POSIX or the Windows form):
// only regular files are read, a name already there is never replaced, a
// second name is known for one, and a link tells where it leads.
#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <string_view>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "platform/settings_store.h"
#include "store/store_files.h"

namespace files = store_files;

namespace {

void put_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What reading the name as the store's file gives: its first bytes,
// "missing", or the refusal.
QString read_as_store(const std::string& path) {
    try {
        const auto head = store_files::read_head("store", path, 7);
        return head ? QString::fromStdString(head->bytes) : QStringLiteral("missing");
    } catch (const StoreError& e) {
        return QString::fromStdString(e.what());
    }
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reparse data as Windows keeps it for a link (symbolic link or junction):
// the tag, the length of what follows, the names' offsets and lengths (and
// a link's flags), then the two names in UTF-16.
QByteArray reparse_data(quint32 tag, const QString& substitute, const QString& print) {
    const bool link = tag == 0xA000000C;
    const QByteArray sub(reinterpret_cast<const char*>(substitute.utf16()), substitute.size() * 2);
    const QByteArray shown(reinterpret_cast<const char*>(print.utf16()), print.size() * 2);
    QByteArray out;
    auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
    };
    put(tag, 4);
    put(8 + (link ? 4 : 0) + sub.size() + shown.size(), 2);
    put(0, 2);
    put(0, 2);
    put(sub.size(), 2);
    put(sub.size(), 2);
    put(shown.size(), 2);
    if (link) put(1, 4);   // relative
    return out + sub + shown;
}

}   // namespace

class StoreFileKindsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_holder_;
    QTemporaryDir& dir() const { return *dir_holder_; }
    std::string path(const char* name) const { return dir().filePath(name).toStdString(); }

private slots:
    void init() { dir_holder_ = std::make_unique<QTemporaryDir>(); }

    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("read");   // its first bytes, "missing", or the refusal
        QTest::newRow("a file") << "file.db"
                                << "sixteen";
        QTest::newRow("a missing name") << "missing.db"
                                        << "missing";
        QTest::newRow("a folder") << "folder.db"
                                  << "is a folder, not a file";
#ifdef Q_OS_WIN
        // Windows opens its devices under these names in every folder.
        QTest::newRow("NUL") << "NUL"
                             << "is a device, not a file";
        QTest::newRow("nul with an extension") << "nul.db"
                                               << "is a device, not a file";
        QTest::newRow("COM1 with an extension") << "COM1.db-journal"
                                                << "is a device, not a file";
        QTest::newRow("CON") << "con"
                             << "is a device, not a file";
#endif
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, name);
        QFETCH(QString, read);
        put_file(dir().filePath("file.db"), "sixteen bytes!!!");
        QVERIFY(QDir(dir().path()).mkpath("folder.db"));
        const QString got = read_as_store(dir().filePath(name).toStdString());
        QVERIFY2(got.startsWith(read) || got.contains(read), qPrintable(got));
    }

    void aFileOverTheCapIsNotRead() {
        put_file(dir().filePath("file.db"), "sixteen bytes!!!");
        const auto all = files::read_capped("store", path("file.db"), 15);
        QVERIFY(all && all->over_cap && all->bytes.empty());
        const auto whole = files::read_capped("store", path("file.db"), 16);
        QVERIFY(whole && !whole->over_cap && whole->bytes == "sixteen bytes!!!");
    }

    void aNameAlreadyThereIsNeverReplaced() {
        put_file(dir().filePath("a"), "a's");
        put_file(dir().filePath("b"), "b's");
        QVERIFY(files::move(path("a"), path("b")).has_value());
        QVERIFY(files::create_new(path("b")).has_value());
        QVERIFY(files::add_name(path("a"), path("b")).has_value());
        QCOMPARE(file_bytes(dir().filePath("a")), QByteArray("a's"));
        QCOMPARE(file_bytes(dir().filePath("b")), QByteArray("b's"));
    }

    void aSwapExchangesTwoFiles() {
        put_file(dir().filePath("a"), "a's");
        put_file(dir().filePath("b"), "b's");
        QVERIFY(!files::swap(path("a"), path("b")));
        QCOMPARE(file_bytes(dir().filePath("a")), QByteArray("b's"));
        QCOMPARE(file_bytes(dir().filePath("b")), QByteArray("a's"));
        QCOMPARE(QDir(dir().path()).entryList(QDir::Files).size(), 2);   // nothing left between
    }

    void aSecondNameIsTheSameFile() {
        put_file(dir().filePath("one"), "x");
        put_file(dir().filePath("other"), "x");
        QVERIFY(!files::add_name(path("one"), path("two")));
        const files::Look one = files::look(path("one")), two = files::look(path("two"));
        QVERIFY(one.exists && one.regular && !one.link);
        QCOMPARE(one.names, std::uint64_t{2});
        QVERIFY(one.identity == two.identity);
        QVERIFY(!(one.identity == files::look(path("other")).identity));
        QVERIFY(!files::look(path("none")).exists);
    }

    void aWindowsLinkTellsWhereItLeads_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");   // empty: none
        const quint32 link = 0xA000000C, junction = 0xA0000003;
        QTest::newRow("a link, by the name it shows")
            << reparse_data(link, "\\??\\C:\\Users\\me\\ščore.db", "C:\\Users\\me\\ščore.db")
            << "C:\\Users\\me\\ščore.db";
        QTest::newRow("a relative link") << reparse_data(link, "..\\other.db", "..\\other.db") << "..\\other.db";
        QTest::newRow("a junction with no name to show")
            << reparse_data(junction, "\\??\\D:\\elsewhere", "") << "D:\\elsewhere";
        QTest::newRow("a link to another computer's share")
            << reparse_data(link, "\\??\\UNC\\server\\share\\x.db", "") << "\\\\server\\share\\x.db";
        QTest::newRow("another kind of reparse point") << reparse_data(0x8000001B, "x", "x") << "";
        QByteArray cut = reparse_data(link, "\\??\\C:\\far.db", "C:\\far.db");
        QTest::newRow("names past the data's end") << cut.left(cut.size() - 2) << "";
        QByteArray odd = reparse_data(link, "\\??\\C:\\a.db", "C:\\a.db");
        odd[12] = 1;   // the shown name starts at an odd byte
        QTest::newRow("a name at an odd offset") << odd << "";
        QTest::newRow("too short for a header") << QByteArray("\x0c\0\0\xa0", 4) << "";
    }
    void aWindowsLinkTellsWhereItLeads() {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        const auto got = files::windows_link_text(std::string_view(data.constData(), std::size_t(data.size())));
        QCOMPARE(got ? QString::fromStdString(*got) : QString(), text);
    }

#ifdef Q_OS_WIN
    void aLinkIsKnownAndNamed() {
        put_file(dir().filePath("target.db"), "x");
        const std::wstring link = QDir::toNativeSeparators(dir().filePath("link.db")).toStdWString();
        const std::wstring target = QDir::toNativeSeparators(dir().filePath("target.db")).toStdWString();
        constexpr DWORD unprivileged = 2;   // allowed in developer mode
        CreateSymbolicLinkW(link.c_str(), target.c_str(), unprivileged);
        if (GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
            QSKIP("this system makes no symbolic links (Wine, or Windows without developer mode or the right)");
        }
        const files::Look l = files::look(path("link.db"));
        QVERIFY(l.exists && l.link && !l.regular);
        QCOMPARE(QString::fromStdString(l.link_target), QDir::toNativeSeparators(dir().filePath("target.db")));
    }
#endif

    void theSystemsReasonIsGiven() {
        const auto failed = files::create_new(dir().filePath("no folder/file").toStdString());
        QVERIFY(failed && !failed->empty());
    }
};

QTEST_GUILESS_MAIN(StoreFileKindsTest)
#include "store_file_kinds.moc"
