// The store's file calls on this system (the Linux or the Windows form):
// names are opened in the folder's handle, only regular files and never
// through a link or waiting; a name already there is never replaced; a
// second name is known for one; a link tells where it leads; SQLite's locks
// are SQLite's; and the folder must be the player's alone.
#include <sqlite3.h>

#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "store/store_files.h"
#include "store/store_message.h"
#include "support/test_files.h"

#ifdef Q_OS_WIN
#include <aclapi.h>
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace files = store_files;

namespace {

// What opening the name for reading gives: its first bytes, "missing", or
// what it is instead.
QString opened(const files::Folder& folder, const char* name) {
    // Opens for reading only; when no file comes back, o.kind tells what stood at the name
    // instead, and the switch below turns that into the text the data rows expect.
    files::Opened o = folder.open_file(name, files::Access::read);
    if (o.file) {
        // Seven bytes are read from offset 0, so the 16-byte "sixteen bytes!!!" written by the
        // tests comes back as "sixteen"; substr(0, got) trims the text when the file is shorter
        // than seven bytes.
        std::string bytes(7, '\0');
        std::size_t got = 0;
        o.file->read(bytes.data(), bytes.size(), 0, got);
        return QString::fromStdString(bytes.substr(0, got));
    }
    // Any kind not listed falls to "something else", which matches no row, so an unexpected kind
    // fails the comparison rather than passing.
    switch (o.kind) {
        case files::Kind::missing: return "missing";
        case files::Kind::folder: return "a folder";
        case files::Kind::link: return "a link";
        case files::Kind::pipe: return "a named pipe";
        case files::Kind::device: return "a device";
        case files::Kind::socket: return "a socket";
        default: return "something else";
    }
}

// The message a folder is refused with, or empty text.
QString refusal(const QString& path, bool make = false) {
    // Folder::open reports a refusal by throwing StoreFailure; a folder it accepts yields an empty
    // string, which the data rows use to mean "accepted".
    try {
        files::Folder::open(path.toStdString(), make);
        return {};
    } catch (const StoreFailure& f) {
        return QString::fromStdString(english(f.message()));
    }
}

// Reparse data as Windows keeps it for a link (symbolic link or junction):
// the tag, the length of what follows, the names' offsets and lengths (and
// a link's flags), then the two names in UTF-16.
QByteArray reparse_data(quint32 tag, const QString& substitute, const QString& print) {
    // Only a tag equal to the link tag adds the four-byte flags field after the offsets; junctions
    // and every other tag go without it.
    const bool link = tag == 0xA000000C;
    // utf16() gives two-byte code units, so the byte length is size() * 2; "x" becomes two bytes.
    const QByteArray sub(reinterpret_cast<const char*>(substitute.utf16()), substitute.size() * 2);
    const QByteArray shown(reinterpret_cast<const char*>(print.utf16()), print.size() * 2);
    QByteArray out;
    // Writes the low byte first and only the given number of bytes, so put(0x1234, 2) appends 0x34
    // then 0x12.
    auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
    };
    put(tag, 4);
    // The length counts everything after the eight-byte header: four two-byte offsets and lengths
    // (8 bytes), the flags for a link, then both names; a link with substitute "x" and shown name
    // "x" gives 8 + 4 + 2 + 2 = 16.
    put(8 + (link ? 4 : 0) + sub.size() + shown.size(), 2);
    put(0, 2);
    // The substitute name sits first in the name buffer, at offset 0.
    put(0, 2);
    put(sub.size(), 2);
    // The shown name follows straight after the substitute, so its offset equals the substitute's
    // byte length.
    put(sub.size(), 2);
    put(shown.size(), 2);
    if (link) put(1, 4);   // relative
    return out + sub + shown;
}

}   // namespace

// Each test gets a fresh temporary folder from init(), and folder() opens it anew on every call,
// so no test sees another's files or handles.
class StoreFileKindsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_holder_;
    // dir_holder_ is replaced in init(), which destroys the previous test's QTemporaryDir and with
    // it that test's files.
    QTemporaryDir& dir() const { return *dir_holder_; }
    // make is false: the folder exists already, and this call must not create it.
    files::Folder folder() const { return files::Folder::open(dir().path().toStdString(), false); }

private slots:
    void init() {
        dir_holder_ = std::make_unique<QTemporaryDir>();
        // Owner-only rights, so the folder passes the "player's alone" rule that Folder::open
        // enforces on Unix, which is what aFolderOthersMayChangeIsRefused checks from the refusing
        // side.
        QFile::setPermissions(dir().path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void onlyRegularFilesAreOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("read");   // its first bytes, "missing", or what it is
        // "sixteen" is what opened() reads back: the first seven bytes of file.db.
        QTest::newRow("a file") << "file.db"
                                << "sixteen";
        QTest::newRow("a missing name") << "missing.db"
                                        << "missing";
        QTest::newRow("a folder") << "folder.db"
                                  << "a folder";
#ifdef Q_OS_UNIX
        // A link is refused even when it leads to a regular file; the name is never followed.
        QTest::newRow("a link to a file") << "link.db"
                                          << "a link";
        QTest::newRow("a link to nowhere") << "nowhere.db"
                                           << "a link";
        // Opening a named pipe for reading would normally block until a writer appears; the row
        // returning at all shows the open does not wait.
        QTest::newRow("a named pipe, without waiting for a writer") << "pipe.db"
                                                                    << "a named pipe";
        QTest::newRow("a socket") << "socket.db"
                                  << "a socket";
#endif
#ifdef Q_OS_WIN
        // Windows opens its devices under these names in every folder.
        QTest::newRow("NUL") << "NUL"
                             << "a device";
        // Device names hold with any extension, so "nul.db" and "COM1.db-journal" are devices too.
        QTest::newRow("nul with an extension") << "nul.db"
                                               << "a device";
        QTest::newRow("COM1 with an extension") << "COM1.db-journal"
                                                << "a device";
        QTest::newRow("CON") << "con"
                             << "a device";
#endif
    }
    void onlyRegularFilesAreOpened() {
        QFETCH(QString, name);
        QFETCH(QString, read);
        // Every kind of entry is made for every row, so only the name looked up differs between
        // rows.
        put_file(dir().filePath("file.db"), "sixteen bytes!!!");
        QVERIFY(QDir(dir().path()).mkpath("folder.db"));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(dir().filePath("file.db"), dir().filePath("link.db")));
        // The target's folder "none" does not exist, so this link leads nowhere.
        QVERIFY(QFile::link(dir().filePath("none/none.db"), dir().filePath("nowhere.db")));
        QCOMPARE(mkfifo(dir().filePath("pipe.db").toUtf8().constData(), 0600), 0);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray path = dir().filePath("socket.db").toUtf8();
        // sun_path has a fixed size; addr is zeroed, so a path shorter than it stays
        // null-terminated after the copy.
        QVERIFY(std::size_t(path.size()) < sizeof addr.sun_path);
        std::copy(path.begin(), path.end(), addr.sun_path);
        // Binding creates the socket's name in the folder; closing the descriptor afterwards
        // leaves that name in place.
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        close(fd);
#endif
        QCOMPARE(opened(folder(), name.toUtf8().constData()), read);
    }

    void aFileOverTheCapIsNotRead() {
        put_file(dir().filePath("file.db"), "sixteen bytes!!!");
        const files::Opened o = folder().open_file("file.db", files::Access::read);
        QVERIFY(o.file);
        // With a cap of 15 on a 16-byte file, over_cap is set and no bytes are returned at all,
        // not the first fifteen; a cap of 16, equal to the size, gives the whole file.
        const files::Bytes all = files::read_capped(*o.file, 15);
        QVERIFY(all.over_cap && all.bytes.empty());
        const files::Bytes whole = files::read_capped(*o.file, 16);
        QVERIFY(!whole.over_cap && whole.bytes == "sixteen bytes!!!");
    }

    void aNameAlreadyThereIsNeverReplaced() {
        put_file(dir().filePath("a"), "a's");
        put_file(dir().filePath("b"), "b's");
        const files::Folder f = folder();
        // A rename, a create_new open and a second name onto the existing "b" must all fail, and
        // the bytes checked below show neither file was touched.
        QVERIFY(files::is_taken(f.rename("a", "b")));
        QVERIFY(!f.open_file("b", files::Access::create_new).file);
        QVERIFY(f.link("a", "b") != 0);
        QCOMPARE(file_bytes(dir().filePath("a")), QByteArray("a's"));
        QCOMPARE(file_bytes(dir().filePath("b")), QByteArray("b's"));
    }

    // The new file takes the place of the one expected, which keeps its
    // other name; a file that is not the one expected is never replaced.
    void aFileTakesTheExpectedOnesPlace() {
        put_file(dir().filePath("new"), "new");
        put_file(dir().filePath("old"), "old");
        const files::Folder f = folder();
        // "old" gets a second name before the replacement, so afterwards "old-2" still reaches the
        // original file and shows where it went.
        QCOMPARE(f.link("old", "old-2"), 0);
        std::optional<files::File> other = f.open_file("new", files::Access::read).file;
        // The handle passed is to "new", not to the file now at "old", so replace refuses and
        // "old" keeps its bytes.
        QVERIFY(f.replace("new", "old", other) != 0);   // not the one expected
        QCOMPARE(file_bytes(dir().filePath("old")), QByteArray("old"));
        // The wrong handle is dropped before the real attempt, so it holds nothing open during it.
        other.reset();
        std::optional<files::File> held = f.open_file("old", files::Access::read_write).file;
        QCOMPARE(int(held->lock(files::Lock::shared)), int(files::Locked::done));   // a reader's lock, kept where it can be
        // replace takes the handle of the file expected at the target name, and succeeds even
        // while a shared lock is held through that handle.
        QCOMPARE(f.replace("new", "old", held), 0);
        QCOMPARE(file_bytes(dir().filePath("old")), QByteArray("new"));
        QCOMPARE(file_bytes(dir().filePath("old-2")), QByteArray("old"));
        // entryList is sorted by name; exactly these two means "new" is gone and no temporary name
        // was left behind.
        QCOMPARE(QDir(dir().path()).entryList(QDir::Files), (QStringList{"old", "old-2"}));   // nothing left between
    }

    void aSecondNameIsTheSameFile() {
        put_file(dir().filePath("one"), "x");
        // "other" has the same bytes as "one", so the identity checks below rest on the file
        // itself and not on its content.
        put_file(dir().filePath("other"), "x");
        const files::Folder f = folder();
        QCOMPARE(f.link("one", "two"), 0);
        const files::Entry one = f.look("one"), two = f.look("two");
        QVERIFY(one.kind == files::Kind::regular);
        // names counts the file's names: "one" plus the link "two" gives 2.
        QCOMPARE(one.names, std::uint64_t{2});
        QVERIFY(one.identity == two.identity);
        QVERIFY(!(one.identity == f.look("other").identity));
        QVERIFY(f.look("none").kind == files::Kind::missing);
        // A name is removed only while it is still the file meant.
        QVERIFY(f.remove("two", f.look("other").identity) != 0);
        // Removing with the identity of the file actually at "two" succeeds, and "one" keeps the
        // file and its byte.
        QCOMPARE(f.remove("two", one.identity), 0);
        QVERIFY(f.look("two").kind == files::Kind::missing);
        QCOMPARE(file_bytes(dir().filePath("one")), QByteArray("x"));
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
        // A tag other than link or junction yields no text.
        QTest::newRow("another kind of reparse point") << reparse_data(0x8000001B, "x", "x") << "";
        QByteArray cut = reparse_data(link, "\\??\\C:\\far.db", "C:\\far.db");
        // Cutting two bytes removes one UTF-16 unit of the shown name, so the names run past the
        // data's end and no text is given.
        QTest::newRow("names past the data's end") << cut.left(cut.size() - 2) << "";
        QByteArray odd = reparse_data(link, "\\??\\C:\\a.db", "C:\\a.db");
        // Byte 12 is the shown name's offset: tag (4) + length (2) + reserved (2) + substitute
        // offset (2) + substitute length (2).
        odd[12] = 1;   // the shown name starts at an odd byte
        QTest::newRow("a name at an odd offset") << odd << "";
        // Four bytes hold only the tag; the header alone needs eight.
        QTest::newRow("too short for a header") << QByteArray("\x0c\0\0\xa0", 4) << "";
    }
    void aWindowsLinkTellsWhereItLeads() {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        // No text comes back as an empty optional, which maps to a null QString; that compares
        // equal to the rows' empty text.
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
        // The result of CreateSymbolicLinkW is not checked; whether the link name now exists
        // decides between running and skipping.
        if (GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
            QSKIP("this system makes no symbolic links (Wine, or Windows without developer mode or the right)");
        }
        const files::Entry e = folder().look("link.db");
        QVERIFY(e.kind == files::Kind::link);
        // The link's target is reported as the full native path it was made with.
        QCOMPARE(QString::fromStdString(e.link_target), QDir::toNativeSeparators(dir().filePath("target.db")));
        // Knowing the link's target does not make it openable: the name is still refused as a
        // link.
        QCOMPARE(opened(folder(), "link.db"), QString("a link"));
    }
#endif

    // Moving aside takes the name of the moment, or a new one where that is
    // taken; never a name already there.
    void aFileIsMovedAsideUnderAFreeName() {
        const files::Folder f = folder();
        // Each round puts a fresh x.ini in place, so each move must find a name not taken by the
        // files moved before it.
        for (int i = 0; i < 3; ++i) {
            put_file(dir().filePath("x.ini"), QByteArray::number(i));
            // The resulting name starts with "snake-imported-", built from the first of the two
            // parts given.
            const files::Moved moved = files::move_aside(f, "x.ini", {"imported", ".ini"});
            QCOMPARE(moved.error, 0);
            QVERIFY2(QFileInfo(q(moved.name)).fileName().startsWith("snake-imported-"), moved.name.c_str());
            QCOMPARE(file_bytes(q(moved.name)), QByteArray::number(i));
        }
        // Three distinct names, even when moves fall within the same moment, so no move overwrote
        // an earlier one.
        QCOMPARE(QDir(dir().path()).entryList({"snake-imported-*.ini"}, QDir::Files).size(), 3);
    }

    // The locks are SQLite's own: a save under way in a connection of
    // SQLite's own file layer is seen, and holds this layer off, and the
    // other way round.
    void locksAreSqlitesOwn() {
        const std::string path = dir().filePath("snake.db").toStdString();
        // The table is made through SQLite's default file layer, the same one the other connection
        // uses below.
        run_sql(path, "CREATE TABLE t(a); INSERT INTO t VALUES(1)");
        files::Opened ours = folder().open_file("snake.db", files::Access::read_write);
        QVERIFY(ours.file);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE makes the other connection take SQLite's reserved lock at once.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(ours.file->reserved_elsewhere());
        // A shared lock is still granted while another holds reserved, but reserved is busy: only
        // one writer at a time.
        QCOMPARE(int(ours.file->lock(files::Lock::shared)), int(files::Locked::done));
        QCOMPARE(int(ours.file->lock(files::Lock::reserved)), int(files::Locked::busy));
        // A reader here keeps the other's save from ending, as SQLite's own would.
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_BUSY);
        // Dropping to no lock lets the other connection take the exclusive lock it needs to
        // commit.
        ours.file->unlock(files::Lock::none);
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        // Locks are climbed in SQLite's order, shared, then reserved, then exclusive, each step
        // granted once the other connection is idle.
        QCOMPARE(int(ours.file->lock(files::Lock::shared)), int(files::Locked::done));
        QVERIFY(!ours.file->reserved_elsewhere());
        QCOMPARE(int(ours.file->lock(files::Lock::reserved)), int(files::Locked::done));
        QCOMPARE(int(ours.file->lock(files::Lock::exclusive)), int(files::Locked::done));
        // While this layer holds exclusive, even a plain read in the other connection is busy.
        QCOMPARE(sqlite3_exec(other, "SELECT * FROM t", nullptr, nullptr, nullptr), SQLITE_BUSY);
        ours.file->unlock(files::Lock::none);
        QCOMPARE(sqlite3_exec(other, "SELECT * FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }

#ifdef Q_OS_UNIX
    // OpenSSH's rule for ~/.ssh: the player's alone, or not used, with what
    // to run.
    void aFolderOthersMayChangeIsRefused_data() {
        QTest::addColumn<QString>("change");
        // said is a regular expression matched over the whole message, dots crossing lines; empty
        // means the folder must be accepted.
        QTest::addColumn<QString>("said");
        QTest::newRow("the player's alone") << ""
                                            << "";
        QTest::newRow("a link to the player's own folder") << "link"
                                                           << "";
        QTest::newRow("writable by the group")
            << "group" << "the group .* can change what is in that folder.*chmod go-w '.*/store'";
        QTest::newRow("writable by everyone") << "everyone"
                                              << "everyone can change what is in that folder";
        QTest::newRow("a folder above writable by everyone")
            << "above" << "the folder .* that holds it can be changed by others.*chmod go-w '";
        // With the sticky bit, others may not rename or remove the store folder in "above", so it
        // is accepted, as with /tmp.
        QTest::newRow("a folder above writable by everyone, sticky") << "above sticky"
                                                                     << "";
        QTest::newRow("another user's") << "owner"
                                        << "that folder belongs to nobody, not to you.*sudo chown -R ";
        QTest::newRow("a link to nowhere") << "nowhere"
                                           << "is a link to .*/nowhere, which does not exist";
        QTest::newRow("a file") << "file"
                                << "could not be made: it is a file";
    }
    void aFolderOthersMayChangeIsRefused() {
        QFETCH(QString, change);
        QFETCH(QString, said);
        // Both folders start at 0700, so each row differs only in the one change it makes.
        const QString above = dir().filePath("above"), store = above + "/store";
        QVERIFY(QDir().mkpath(store));
        QCOMPARE(chmod(above.toUtf8().constData(), 0700), 0);
        QCOMPARE(chmod(store.toUtf8().constData(), 0700), 0);
        QString path = store;
        if (change == "group") QCOMPARE(chmod(store.toUtf8().constData(), 0770), 0);
        if (change == "everyone") QCOMPARE(chmod(store.toUtf8().constData(), 0707), 0);
        if (change.startsWith("above")) {
            QCOMPARE(chmod(above.toUtf8().constData(), change.endsWith("sticky") ? 01777 : 0777), 0);
        }
        if (change == "owner") {
            const passwd* nobody = getpwnam("nobody");
            // Giving a folder away needs root; without it, or without a user "nobody", the row is
            // skipped.
            if (!nobody || geteuid() != 0) QSKIP("needs root, to give a folder to the user nobody");
            QCOMPARE(chown(store.toUtf8().constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        if (change == "link") {
            path = dir().filePath("link");
            QVERIFY(QFile::link(store, path));
        }
        if (change == "nowhere") {
            path = dir().filePath("link");
            QVERIFY(QFile::link(dir().filePath("nowhere"), path));
        }
        if (change == "file") {
            path = dir().filePath("file");
            put_file(path, "x");
        }
        // make is true, so the "file" row goes through the creation path and is refused with
        // "could not be made".
        const QString got = refusal(path, true);
        if (said.isEmpty()) QVERIFY2(got.isEmpty(), qPrintable(got));
        else QVERIFY2(QRegularExpression(said, QRegularExpression::DotMatchesEverythingOption).match(got).hasMatch(),
                      qPrintable(got));
    }
#endif

#ifdef Q_OS_WIN
    // The same rule on Windows: a folder whose access list lets everyone
    // change it is not used.
    void aFolderEveryoneMayChangeIsRefused() {
        const QString store = dir().filePath("store");
        QVERIFY(QDir().mkpath(store));
        // The new folder is accepted before its access list is changed, so the refusal below comes
        // from that change alone.
        QVERIFY2(refusal(store).isEmpty(), qPrintable(refusal(store)));
        BYTE everyone[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof everyone;
        QVERIFY(CreateWellKnownSid(WinWorldSid, nullptr, everyone, &size));
        EXPLICIT_ACCESSW access{};
        access.grfAccessPermissions = GENERIC_ALL;
        access.grfAccessMode = GRANT_ACCESS;
        // NO_INHERITANCE puts the entry on this folder only, not on what it holds.
        access.grfInheritance = NO_INHERITANCE;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(everyone);
        PACL old = nullptr, changed = nullptr;
        PSECURITY_DESCRIPTOR sd = nullptr;
        std::wstring path = QDir::toNativeSeparators(store).toStdWString();
        QCOMPARE(GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                                       nullptr, &sd),
                 DWORD(ERROR_SUCCESS));
        // SetEntriesInAclW builds a new list from the old one plus this entry; the old list is
        // left as it was.
        QCOMPARE(SetEntriesInAclW(1, &access, old, &changed), DWORD(ERROR_SUCCESS));
        const DWORD set = SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                                nullptr, changed, nullptr);
        // changed and sd came from the system's allocator; old points into sd and goes with it.
        LocalFree(changed);
        LocalFree(sd);
        // A file system without such lists refuses the change, and the test is skipped there.
        if (set != ERROR_SUCCESS) QSKIP("this system keeps no access list of this kind");
        const QString got = refusal(store);
        QVERIFY2(got.contains("can change what is in that folder") && got.contains("icacls"), qPrintable(got));
    }
#endif

    void aMissingFolderIsMadeForThePlayerAlone() {
        const QString path = dir().filePath("a/b/store");
        // Without make, a missing folder is not opened, and the check after it shows nothing was
        // created.
        QVERIFY(!files::Folder::open(path.toStdString(), false).is_open());
        QVERIFY(!QFileInfo::exists(path));
        // With make, the missing folders a and b above it are created too.
        QVERIFY(files::Folder::open(path.toStdString(), true).is_open());
        QVERIFY(QFileInfo(path).isDir());
#ifdef Q_OS_UNIX
        // No write right for the group or others on the made folder: it is the player's alone.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
#endif
    }
};

QTEST_GUILESS_MAIN(StoreFileKindsTest)
#include "store_file_kinds.moc"
