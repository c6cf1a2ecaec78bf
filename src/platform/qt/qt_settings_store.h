#pragma once
#include <QString>
#include <memory>

#include "platform/settings_store.h"

class QTemporaryDir;

// The per-user settings store: one QSettings INI file per application, in
// the platform's per-user configuration folder.
//
// Names are folded with QString::toCaseFolded; a folded name that is a plain
// lower-case word is kept as it is, any other as hex, so that any name,
// whatever it contains, addresses exactly one entry and can never reach the
// INI syntax. Values come back exactly as written.
//
// QSettings only ever parses and writes a private snapshot of the file; the
// store itself reads the real file, locks it and replaces it. That keeps
// QSettings' per-process cache (which tells versions apart by size and a
// millisecond time stamp, and keeps a failed write pending) out of the way,
// and lets a damaged file be read line by line and kept aside before it is
// written over.
class QtSettingsStore : public SettingsStore {
public:
    // The platform's per-user location (XDG config folder, AppData).
    QtSettingsStore();
    // A store kept in the given folder (tests, portable use).
    explicit QtSettingsStore(const QString& folder);
    ~QtSettingsStore() override;

    std::string read(const std::string& app, const std::string& section, const std::string& key) override;
    // One write of the file: all values or none. Every value must belong to
    // the same application.
    void write(const std::vector<SettingWrite>& values) override;
    std::string take_notice() override;

    // The file that holds an application's settings.
    QString file_for(const std::string& app) const;

private:
    QString snapshot_path();
    QString folder_;
    std::string notice_;
    std::unique_ptr<QTemporaryDir> scratch_;
};
