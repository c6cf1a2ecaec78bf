// The store's file calls on this system (the POSIX or the Windows form):
// only regular files are read, a name already there is never replaced, and
// a second name is known for one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt/store_files.h"
#include "platform/settings_store.h"

namespace files = store_files;

namespace {

void put_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace

class StoreFileKindsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

private slots:
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");   // empty: read, or missing
        QTest::newRow("a file") << "file.db"
                                << "";
        QTest::newRow("a missing name") << "missing.db"
                                        << "";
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
        QFETCH(QString, refusal);
        put_file(dir_.filePath("file.db"), "sixteen bytes!!!");
        QVERIFY(QDir(dir_.path()).mkpath("folder.db"));
        const std::string p = dir_.filePath(name).toStdString();
        try {
            const auto head = files::read_head("store", p, 7);
            QVERIFY2(refusal.isEmpty(), "read what should be refused");
            if (name == "file.db") {
                QVERIFY(head && head->bytes == "sixteen" && head->size == 16);
                const auto all = files::read_capped("store", p, 15);
                QVERIFY(all && all->over_cap && all->bytes.empty());
            } else {
                QVERIFY(!head);
            }
        } catch (const StoreError& e) {
            QVERIFY2(!refusal.isEmpty() && QString(e.what()).contains(refusal), e.what());
        }
    }

    void aNameAlreadyThereIsNeverReplaced() {
        put_file(dir_.filePath("a"), "a's");
        put_file(dir_.filePath("b"), "b's");
        QVERIFY(files::move(path("a"), path("b")).has_value());
        QVERIFY(files::create_new(path("b")).has_value());
        QVERIFY(files::add_name(path("a"), path("b")).has_value());
        QCOMPARE(file_bytes(dir_.filePath("a")), QByteArray("a's"));
        QCOMPARE(file_bytes(dir_.filePath("b")), QByteArray("b's"));
        QVERIFY(!files::move(path("a"), path("c")));
        QCOMPARE(file_bytes(dir_.filePath("c")), QByteArray("a's"));
        QVERIFY(!files::swap(path("b"), path("c")));
        QCOMPARE(file_bytes(dir_.filePath("b")), QByteArray("a's"));
        QCOMPARE(file_bytes(dir_.filePath("c")), QByteArray("b's"));
    }

    void aSecondNameIsTheSameFile() {
        put_file(dir_.filePath("one"), "x");
        put_file(dir_.filePath("other"), "x");
        QVERIFY(!files::add_name(path("one"), path("two")));
        const files::Look one = files::look(path("one")), two = files::look(path("two"));
        QVERIFY(one.exists && one.regular && !one.link);
        QCOMPARE(one.names, std::uint64_t{2});
        QVERIFY(one.identity == two.identity);
        QVERIFY(!(one.identity == files::look(path("other")).identity));
        QVERIFY(!files::look(path("none")).exists);
    }

    void theSystemsReasonIsGiven() {
        const auto failed = files::create_new(dir_.filePath("no folder/file").toStdString());
        QVERIFY(failed && !failed->empty());
    }
};

QTEST_GUILESS_MAIN(StoreFileKindsTest)
#include "store_file_kinds.moc"
