#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The per-user settings store: (application, section, key) -> text, names
// matched without regard to letter case.
struct SettingWrite {
    std::string app, section, key, value;
};

// The store could not do what was asked. What it did on its own on the way
// (a damaged file put aside, say) travels with it, as with every result.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what) : std::runtime_error(what) {}
    // The same failure, carrying what the store did on its way to it.
    [[nodiscard]] StoreError with_notice(std::string notice) const {
        StoreError e(*this);
        e.notice_ = std::move(notice);
        return e;
    }
    // Something the player should hear about besides the failure; empty when
    // there is nothing.
    const std::string& notice() const { return notice_; }

private:
    std::string notice_;
};

// A value read, and what the store did on its own while reading it.
struct StoreRead {
    std::string value;    // the stored text, or empty text when there is none
    std::string notice;   // e.g. it kept a damaged file aside, and where; empty when nothing
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Throws StoreError when the store is there but cannot be read.
    [[nodiscard]] virtual StoreRead read(const std::string& app, const std::string& section,
                                         const std::string& key) = 0;
    // Writes all values or none, and is durable when it returns; throws
    // StoreError when the store cannot be written. Returns what the store
    // did on its own on the way (empty when nothing).
    [[nodiscard]] virtual std::string write(const std::vector<SettingWrite>& values) = 0;
};
