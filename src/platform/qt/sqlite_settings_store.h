#pragma once
#include <optional>
#include <QString>
#include <string>

#include "platform/settings_store.h"

class SqliteDb;
struct StoreSession;

// The per-user settings store: one SQLite database file, snake.db, in the
// per-user configuration folder, holding (application, section, key) ->
// value in one table.
//
// Names are folded with QString::toCaseFolded and kept as text; a name that
// is not UTF-8 cannot be folded and is kept as its raw bytes (a blob), so
// every name addresses exactly one entry. Values come back exactly as
// written.
//
// The database is opened for each read or write and closed again: another
// game, or the player, may change or replace the file in between. Only a
// regular file is ever opened. A file that is not a sound store of ours is
// renamed aside and whatever can still be read of it is carried into a new
// one. The scores of the older INI score file are carried over once.
class SqliteSettingsStore : public SettingsStore {
public:
    // The per-user location: $XDG_CONFIG_HOME/snake-game (XDG rules).
    SqliteSettingsStore();
    // A store kept in the given folder (tests, portable use).
    explicit SqliteSettingsStore(const QString& folder);
    ~SqliteSettingsStore() override;

    // Throws StoreError when the store is there but cannot be read.
    std::string read(const std::string& app, const std::string& section, const std::string& key) override;
    void write(const std::vector<SettingWrite>& values) override;
    std::string take_notice() override;

    // Opens the store and closes it again, reading no entry: the floor that
    // every look-up and save stands on (benchmarks).
    void open_and_close();

    // The database file, and the older INI file it takes over from.
    std::string database_file() const { return folder_ + "/snake.db"; }
    std::string old_file() const { return folder_ + "/snake.ini"; }
    // The per-user folder, as the XDG rules give it.
    static QString default_folder();

private:
    enum class Use { read, write };
    // An open, sound store, inside a transaction, with the statement of a
    // look-up or a save prepared; closed when there is none to read.
    StoreSession open_store(Use use);
    // The store as it is; names what is wrong with a damaged one instead.
    StoreSession open_checked(Use use, std::string& damaged);
    void put_aside_and_recover(const std::string& why);
    // Carries the old INI file over, once. Where that cannot be done (on a
    // read in a place that cannot be written), the value the old file holds
    // for the given name instead.
    std::optional<std::string> import_old_file(Use use, const std::string& app, const std::string& section,
                                               const std::string& key);
    std::string folder_;
    std::string notice_;
};
