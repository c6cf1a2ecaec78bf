#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "text/text.h"

// The per-user settings store: (application, section, key) -> text, names
// matched without regard to letter case.
struct SettingWrite {
    std::string app, section, key, value;
};

// The store could not do what was asked. What it did on its own on the way
// (a damaged file put aside, say) travels with it, as with every result.
// Both are texts the player is told, put into words where they are shown;
// what() is the failure in English.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(Text text) : std::runtime_error(text.english()), text_(std::move(text)) {}
    // The same failure, carrying what the store did on its way to it.
    [[nodiscard]] StoreError with_notice(Text notice) const {
        StoreError e(*this);
        e.notice_ = std::move(notice);
        return e;
    }
    const Text& text() const { return text_; }
    // Something the player should hear about besides the failure; empty when
    // there is nothing.
    const Text& notice() const { return notice_; }

private:
    Text text_;
    Text notice_;
};

// A value read, and what the store did on its own while reading it.
struct StoreRead {
    std::string value;   // the stored text, or empty text when there is none
    Text notice;         // e.g. it kept a damaged file aside, and where; empty when nothing
};

// Where a value is kept.
struct SettingPlace {
    std::string app, section, key;
};

// Several values read, in the order asked, and what the store did on its own.
struct StoreReads {
    std::vector<std::string> values;
    Text notice;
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
                throw e.with_notice(Text::paragraphs({all.notice, e.notice()}));
            }
            all.values.push_back(std::move(one.value));
            all.notice = Text::paragraphs({std::move(all.notice), std::move(one.notice)});
        }
        return all;
    }
    // Writes all values or none, and is durable when it returns; throws
    // StoreError when the store cannot be written. Returns what the store
    // did on its own on the way (empty when nothing).
    [[nodiscard]] virtual Text write(const std::vector<SettingWrite>& values) = 0;
};
