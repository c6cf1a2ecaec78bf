// The store's file calls on this system (the POSIX or the Windows form):
// only regular files are read, a name already there is never replaced, and
// a second name is known for one.
#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

    void theSystemsReasonIsGiven() {
        const auto failed = files::create_new(dir().filePath("no folder/file").toStdString());
        QVERIFY(failed && !failed->empty());
    }
};

QTEST_GUILESS_MAIN(StoreFileKindsTest)
#include "store_file_kinds.moc"
