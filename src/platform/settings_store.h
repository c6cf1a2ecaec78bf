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

// Where a value is kept.
struct SettingPlace {
    std::string app, section, key;
};

// Several values read, in the order asked, and what the store did on its own.
struct StoreReads {
    std::vector<std::string> values;
    std::string notice;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Throws StoreError when the store is there but cannot be read.
    [[nodiscard]] virtual StoreRead read(const std::string& app, const std::string& section,
                                         const std::string& key) = 0;
    // Several values, read as one call: a store may read them together (one
    // transaction, one wait for another program). Throws StoreError as read().
    [[nodiscard]] virtual StoreReads read_all(const std::vector<SettingPlace>& places) {
        StoreReads all;
        for (const SettingPlace& p : places) {
            StoreRead one;
            try {
                one = read(p.app, p.section, p.key);
            } catch (const StoreError& e) {
                throw e.with_notice(all.notice.empty() || e.notice().empty() ? all.notice + e.notice()
                                                                             : all.notice + "\n\n" + e.notice());
            }
            all.values.push_back(std::move(one.value));
            if (!one.notice.empty()) all.notice += (all.notice.empty() ? "" : "\n\n") + one.notice;
        }
        return all;
    }
    // Writes all values or none, and is durable when it returns; throws
    // StoreError when the store cannot be written. Returns what the store
    // did on its own on the way (empty when nothing).
    [[nodiscard]] virtual std::string write(const std::vector<SettingWrite>& values) = 0;
};
