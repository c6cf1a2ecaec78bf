#pragma once
#include <QString>

#include "platform/settings_store.h"

// The per-user settings store on QSettings.
class QtSettingsStore : public SettingsStore {
public:
    // The platform's per-user location.
    QtSettingsStore();
    // A store kept in the given folder (tests, portable use).
    explicit QtSettingsStore(const QString& folder);

    std::string read(const std::string& app, const std::string& section, const std::string& key) override;
    void write(const std::vector<SettingWrite>& values) override;

private:
    QString folder_;
};
