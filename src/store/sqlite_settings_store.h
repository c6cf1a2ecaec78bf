#pragma once
#include <memory>
#include <QString>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "store/store_limits.h"

class OldFileImport;

// The per-user settings store: one SQLite database file, snake.db, in the
// per-user folder, holding (application, section, key) -> value in one
// table. Names are kept as name_key keeps them; values come back exactly as
// written.
//
// The folder and the database are opened for each read or write and closed
// again: another game, or the player, may change or replace the file in
// between. Every file in the folder may be hostile: the folder must be the
// player's alone, each call is bounded in time and memory (StoreLimits),
// files beside the store that it did not write are put aside before SQLite
// sees them, a file that is not a sound store of ours is replaced by a new
// one holding whatever can still be read of it, and the scores of the
// older INI score file are carried over once.
class SqliteSettingsStore : public SettingsStore {
public:
    // The per-user location (store_location.h).
    SqliteSettingsStore();
    // A store kept in the given folder (tests, portable use).
    explicit SqliteSettingsStore(const QString& folder, const StoreLimits& limits = {});
    ~SqliteSettingsStore() override;

    StoreRead read(const std::string& app, const std::string& section, const std::string& key) override;
    StoreReads read_all(const std::vector<SettingPlace>& places) override;
    Text write(const std::vector<SettingWrite>& values) override;

    // Opens the store and closes it again, reading no entry: the floor that
    // every look-up and save stands on (benchmarks).
    void open_and_close();

    // The database file, and the older INI file it takes over from.
    std::string database_file() const;
    std::string old_file() const;
    // The per-user folder.
    static QString default_folder();

private:
    std::string folder_;
    StoreLimits limits_;
    std::unique_ptr<OldFileImport> old_file_;
};
