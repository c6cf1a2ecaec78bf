#pragma once
#include <QString>
#include <string>

#include "platform/settings_store.h"

// Stands in for the SQLite score store where that store does not build yet
// (Windows): an INI file kept with QSettings in the per-user application-data
// folder. Names are matched without regard to letter case, all values of a
// save are written together, and only a regular file of bounded size is read.
// It does not keep the SQLite store's other promises (one transaction on the
// disk, damaged files put aside), so it is a stop-gap, not a port.
class InterimSettingsStore : public SettingsStore {
public:
    // The per-user location: <local application data>/snake-game.
    InterimSettingsStore();
    // A store kept in the given folder (tests).
    explicit InterimSettingsStore(const QString& folder);

    StoreRead read(const std::string& app, const std::string& section, const std::string& key) override;
    // Never does anything on its own: the result is always empty.
    std::string write(const std::vector<SettingWrite>& values) override;

    QString file() const { return file_; }
    // The per-user application-data folder of the game.
    static QString default_folder();

private:
    QString file_;
};
