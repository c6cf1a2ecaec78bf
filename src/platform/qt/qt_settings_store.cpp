#include "platform/qt/qt_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <cctype>
#include <string_view>

namespace {

// Writes take a few milliseconds; a lock held longer belongs to a program
// that hangs, or to one that died (QLockFile clears those at once).
constexpr int lock_wait_ms = 10000;

// A lock file that still names no owner this long after it was made was
// left by a writer that died between making it and filling it in.
constexpr int ownerless_lock_ms = 1000;

bool take_lock(QLockFile& lock, const QString& path) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.tryLock(100)) return true;
        if (lock.error() != QLockFile::LockFailedError) return false;
        // QLockFile clears a lock whose owner is gone at once, but one that
        // names no owner only after 30 s; don't let the player wait so long.
        qint64 pid = 0;
        QString host, app;
        const QFileInfo info(path);
        if (!lock.getLockInfo(&pid, &host, &app) && info.exists() &&
            info.lastModified().msecsTo(QDateTime::currentDateTime()) > ownerless_lock_ms) {
            lock.removeStaleLockFile();
        }
        if (waited.elapsed() > lock_wait_ms) return false;
    }
}

std::string native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

bool plain(const QString& name) {
    static const QRegularExpression lower_word(QStringLiteral("^[a-z][a-z0-9]*$"));
    return lower_word.match(name).hasMatch();
}

QString folded(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }

// A section keeps its folded name when that is a plain word; anything else
// becomes hex, which a plain word can never look like ("x_" has a '_').
// "general" is QSettings' name for keys outside any section.
QString section_name(const std::string& section) {
    const QString name = folded(section);
    if (plain(name) && name != QLatin1String("general")) return name;
    return QStringLiteral("x_") + hex(name.toUtf8());
}

// A key is its folded name when that is a plain word (so "bob" and a
// setting like "moregames" stay readable), else hex: nothing in a player's
// name can reach the file's syntax. A name that is not UTF-8 text cannot be
// folded and matches byte for byte.
QString key_name(const std::string& key) {
    const QByteArray raw = QByteArray::fromStdString(key);
    const QString text = QString::fromUtf8(raw);
    if (text.toUtf8() != raw) return QStringLiteral("r_") + hex(raw);
    const QString name = text.toCaseFolded();
    return plain(name) ? name : QStringLiteral("x_") + hex(name.toUtf8());
}

QString setting_key(const std::string& section, const std::string& key) {
    return section_name(section) + QLatin1Char('/') + key_name(key);
}

// Text is stored as text; bytes that are not UTF-8 are stored as bytes, so
// that they too come back unchanged.
QVariant stored_value(const std::string& value) {
    const QByteArray raw = QByteArray::fromStdString(value);
    const QString text = QString::fromUtf8(raw);
    if (text.toUtf8() == raw) return text;
    return raw;
}

std::string value_text(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::QByteArray: return v.toByteArray().toStdString();
        case QMetaType::QStringList: return v.toStringList().join(QStringLiteral(", ")).toStdString();
        default: return v.toString().toStdString();
    }
}

enum class FileState { missing, read, unreadable };

FileState read_whole(const QString& path, QByteArray& out) {
    QFile f(path);
    if (!f.exists()) return FileState::missing;
    if (!f.open(QIODevice::ReadOnly)) return FileState::unreadable;
    out = f.readAll();
    return f.error() == QFileDevice::NoError ? FileState::read : FileState::unreadable;
}

// --- Reading a file that may have been edited by hand ---------------------
//
// QSettings reads a damaged file as best it can, but a stray quote or a
// backslash at the end of a line makes it join the following lines into one,
// hiding the entries on them; and when it writes the file back, it drops
// every line it could not use. So the store looks at the file line by line
// first: a file is sound when QSettings would write every line back; the
// readable part is every line that QSettings can read on its own.

struct Examined {
    bool sound = true;
    QByteArray readable;
};

bool known_escape(const QByteArray& line, int at) {
    const char ch = line[at];
    if (std::string_view("abfnrtv\"?'\\").find(ch) != std::string_view::npos || (ch >= '0' && ch <= '7')) return true;
    return ch == 'x' && at + 1 < line.size() && std::isxdigit(static_cast<unsigned char>(line[at + 1]));
}

struct KeyLine {
    QByteArray key;
    bool readable = false;   // one entry, read on its own
    bool kept = false;       // and written back without loss
};

// Follows QSettings' own line reader: '=' outside quotes ends the key, a
// backslash takes the next character along, ';' outside quotes starts a
// comment.
KeyLine key_line(const QByteArray& line) {
    KeyLine k;
    if (line.startsWith(';')) return k;   // a comment: skipped, and lost on writing
    bool quoted = false;
    bool escapes_known = true;
    bool comment = false;
    int equals = -1;
    for (int i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '\\') {
            if (++i == line.size()) return k;   // would join the next line
            if (equals >= 0 && !known_escape(line, i)) escapes_known = false;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && ch == '=' && equals < 0) {
            equals = i;
        } else if (!quoted && ch == ';') {
            comment = true;
            break;
        }
    }
    if (quoted || equals < 0) return k;   // would run on into the next lines / no entry
    k.key = line.left(equals).trimmed();
    if (k.key.isEmpty()) return k;
    k.readable = true;
    k.kept = !comment && escapes_known && !k.key.contains('"');
    return k;
}

QByteArray section_of_header(const QByteArray& line, bool& clean) {
    const int close = line.indexOf(']');
    QByteArray name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
    clean = close > 0 && line.mid(close + 1).trimmed().isEmpty();
    const bool odd = name.isEmpty() || name.contains('[') || name.contains('"') || name.contains(';') ||
                     name.contains('\\');
    if (odd) {
        // A section no name can map to, so the lines under it stay apart.
        clean = false;
        return "x_broken";
    }
    return name;
}

Examined examine(const QByteArray& file) {
    Examined e;
    QByteArray data = file;
    if (data.startsWith("\xef\xbb\xbf")) data.remove(0, 3);
    if (QString::fromUtf8(data).toUtf8() != data) e.sound = false;
    QSet<QByteArray> seen;
    QByteArray section;
    QByteArray readable;
    for (const QByteArray& physical : data.split('\n')) {
        for (QByteArray line : physical.split('\r')) {
            while (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) line.remove(0, 1);
            if (line.trimmed().isEmpty()) continue;
            if (line.startsWith('[')) {
                bool clean = false;
                section = section_of_header(line, clean);
                e.sound = e.sound && clean;
                readable += '[' + section + "]\n";
                continue;
            }
            const KeyLine k = key_line(line);
            e.sound = e.sound && k.kept;
            if (!k.readable) continue;
            const QByteArray id = section + '\n' + k.key;
            if (seen.contains(id)) e.sound = false;   // the earlier one would be dropped
            seen.insert(id);
            readable += line + '\n';
        }
    }
    e.readable = e.sound ? file : readable;
    return e;
}

// --- Scratch copies for QSettings ------------------------------------------

// A private copy of the file for QSettings to parse and write. Every copy
// has a name never used before in this process, so QSettings' cache of
// parsed files can never mistake one for another.
class Snapshot {
public:
    Snapshot(QString path, const QByteArray& bytes) : path_(std::move(path)) {
        if (path_.isEmpty()) return;
        QFile f(path_);
        ok_ = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
    }
    ~Snapshot() {
        if (path_.isEmpty()) return;
        QFile::remove(path_);
        QFile::remove(path_ + QLatin1String(".lock"));
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    bool ok_ = false;
};

// Keeps the damaged file next to it, under a name that says what it is.
QString keep_aside(const QString& file, const QByteArray& bytes) {
    const QFileInfo info(file);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                         QLatin1String("-damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base + QLatin1String(".ini");
    for (int n = 2; QFileInfo::exists(target); ++n) target = base + QLatin1Char('-') + QString::number(n) + ".ini";
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        throw StoreError("The score file " + native(file) +
                         " is damaged, and a copy of it could not be kept, so it was not written over.");
    }
    return target;
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QLatin1String("/snake-game")) {}

QtSettingsStore::QtSettingsStore(const QString& folder) : folder_(folder) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::file_for(const std::string& app) const {
    // Names Windows keeps for devices cannot be file names.
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])$"));
    const QString name = folded(app);
    const QString file = plain(name) && !device.match(name).hasMatch() ? name : QStringLiteral("x_") + hex(name.toUtf8());
    return folder_ + QLatin1Char('/') + file + QLatin1String(".ini");
}

QString QtSettingsStore::snapshot_path() {
    static std::atomic<quint64> serial{0};
    if (!scratch_) scratch_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/snake-store-XXXXXX"));
    if (!scratch_->isValid()) {
        scratch_.reset();
        return {};
    }
    return scratch_->filePath(QStringLiteral("snapshot-%1.ini").arg(++serial));
}

std::string QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    const QString file = file_for(app);
    QByteArray bytes;
    // A store that is missing or cannot be read has no entries.
    if (read_whole(file, bytes) != FileState::read || bytes.isEmpty()) return {};
    const Examined found = examine(bytes);
    const Snapshot copy(snapshot_path(), found.readable);
    // Without a scratch folder, QSettings reads the file in place.
    QSettings settings(copy.ok() ? copy.path() : file, QSettings::IniFormat);
    return value_text(settings.value(setting_key(section, key)));
}

void QtSettingsStore::write(const std::vector<SettingWrite>& values) {
    if (values.empty()) return;
    const QString file = file_for(values.front().app);
    for (const SettingWrite& v : values) {
        if (file_for(v.app) != file) throw StoreError("Settings of two applications cannot be written in one step.");
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) throw StoreError("The folder " + native(folder) + " could not be created.");

    // The same lock file QSettings uses, so that no other writer of this
    // file can come between reading it and replacing it.
    const QString lock_path = file + QLatin1String(".lock");
    QLockFile lock(lock_path);
    if (!take_lock(lock, lock_path)) {
        throw StoreError(lock.error() == QLockFile::LockFailedError
                             ? "The score file " + native(file) + " is in use by another program."
                             : "The score file " + native(file) + " could not be written.");
    }

    QByteArray current;
    if (read_whole(file, current) == FileState::unreadable) {
        throw StoreError("The score file " + native(file) + " could not be read, so it was not written over.");
    }
    const Examined found = examine(current);
    if (!found.sound) {
        const QString kept = keep_aside(file, current);
        notice_ = "The score file was damaged. Every score that could still be read is kept, and a copy of "
                  "the damaged file was put aside as:\n\n" + native(kept);
    }

    const Snapshot copy(snapshot_path(), found.readable);
    const std::string no_copy = "The score table could not be written: a temporary copy of it could not be made.";
    if (!copy.ok()) throw StoreError(no_copy);
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        settings.allKeys();   // parses every section now, so that a parse error shows in status()
        if (settings.status() != QSettings::NoError) {
            throw StoreError("The score file " + native(file) + " could not be understood, so it was not written over.");
        }
        for (const SettingWrite& v : values) settings.setValue(setting_key(v.section, v.key), stored_value(v.value));
        settings.sync();
        if (settings.status() != QSettings::NoError) throw StoreError(no_copy);
    }
    QByteArray next;
    if (read_whole(copy.path(), next) != FileState::read) throw StoreError(no_copy);

    // Written to a new file, flushed to the disk, then renamed over the old
    // one: a reader, or a crash, sees the old file or the new, never a mix.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(next) != next.size() || !out.commit()) {
        throw StoreError("The score file " + native(file) + " could not be written (" +
                         out.errorString().toStdString() + ").");
    }
}

std::string QtSettingsStore::take_notice() {
    std::string n;
    n.swap(notice_);
    return n;
}
