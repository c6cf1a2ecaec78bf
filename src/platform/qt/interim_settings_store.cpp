#include "platform/qt/interim_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A score file holds a few lines per player; anything far bigger is not ours,
// and QSettings would read all of it into memory.
constexpr qint64 max_file_bytes = qint64{4} * 1024 * 1024;

// Each name folded and percent-encoded: a slash in a name must not open a
// group of its own, or "a/b"."c" and "a"."b/c" would be one entry.
QString key_of(const std::string& app, const std::string& section, const std::string& key) {
    const auto part = [](const std::string& s) {
        return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(s).toCaseFolded()));
    };
    return part(app) + QLatin1Char('/') + part(section) + QLatin1Char('/') + part(key);
}

std::string message(const QString& file, const char* what) {
    return "The score file " + QDir::toNativeSeparators(file).toStdString() + " " + what;
}

// A missing file or a regular one of a sensible size passes; a folder, a
// link, a device or a huge file is refused before QSettings touches it.
void check_file(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink()) return;
    if (info.isSymLink() || info.isJunction() || !info.isFile()) {
        throw StoreError(message(file, "is not a file, so the game does not open it."));
    }
    if (info.size() > max_file_bytes) throw StoreError(message(file, "is too large to be a score file."));
}

}   // namespace

InterimSettingsStore::InterimSettingsStore() : InterimSettingsStore(default_folder()) {}

InterimSettingsStore::InterimSettingsStore(const QString& folder) : file_(folder + QStringLiteral("/scores.ini")) {}

QString InterimSettingsStore::default_folder() {
    // The local application-data folder on Windows (%LOCALAPPDATA%): scores
    // belong to this machine, not to a roaming profile. ~/.config elsewhere.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/snake-game");
}

StoreRead InterimSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    check_file(file_);
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) throw StoreError(message(file_, "could not be read."));
    return {settings.value(key_of(app, section, key)).toString().toStdString(), {}};
}

std::string InterimSettingsStore::write(const std::vector<SettingWrite>& values) {
    check_file(file_);
    if (!QDir().mkpath(QFileInfo(file_).path())) throw StoreError(message(file_, "could not be written."));
    QSettings settings(file_, QSettings::IniFormat);
    for (const SettingWrite& v : values) {
        settings.setValue(key_of(v.app, v.section, v.key), QString::fromStdString(v.value));
    }
    // QSettings writes a new file beside the old one and swaps them.
    settings.sync();
    if (settings.status() != QSettings::NoError) throw StoreError(message(file_, "could not be written."));
    return {};
}
