#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// The per-user settings store: (application, section, key) -> text, names
// matched without regard to letter case.
struct SettingWrite {
    std::string app, section, key, value;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or empty text when there is none.
    virtual std::string read(const std::string& app, const std::string& section, const std::string& key) = 0;
    // Writes all values or none, and is durable when it returns; throws
    // StoreError when the store cannot be written.
    virtual void write(const std::vector<SettingWrite>& values) = 0;
    // Something the player should hear about that the store did on its own
    // during the last write (e.g. it kept a damaged file aside, and where);
    // empty when there is nothing. Taking it clears it.
    virtual std::string take_notice() { return {}; }
};
