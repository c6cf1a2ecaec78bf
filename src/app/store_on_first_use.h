#pragma once
#include <optional>

#include "store/sqlite_settings_store.h"

// The per-user score store, made when the game first looks up or saves a
// score: nothing of it (SQLite's set-up, the folder's place) is needed to
// show the first frame, and most games end without either.
class StoreOnFirstUse : public SettingsStore {
public:
    StoreRead read(const std::string& app, const std::string& section, const std::string& key) override {
        return store().read(app, section, key);
    }
    StoreReads read_all(const std::vector<SettingPlace>& places) override { return store().read_all(places); }
    Text write(const std::vector<SettingWrite>& values) override { return store().write(values); }

private:
    SqliteSettingsStore& store() {
        if (!store_) store_.emplace();
        return *store_;
    }
    std::optional<SqliteSettingsStore> store_;
};
