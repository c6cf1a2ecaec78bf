#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/sqlite_db.h"
#include "store/store_limits.h"
#include "store/store_files.h"
#include "store/store_message.h"

// The names of the store's files in its folder.
struct StoreNames {
    static constexpr const char* store = "snake.db";
    static constexpr const char* journal = "snake.db-journal";
    static constexpr const char* old_file = "snake.ini";
    // A replacement's new store while it is made, and the damaged store's
    // second name until it is put aside: fixed names, so that what a
    // replacement that died left behind is found without listing the folder.
    static constexpr const char* new_store = "snake-new.db";
    static constexpr const char* replaced = "snake-replacing.db";
};

// One look-up or save: its folder (opened once), its deadline, and what the
// store did on its own on the way, for the player.
class StoreCall {
public:
    StoreCall(std::string folder, const StoreLimits& limits)
        : path_(std::move(folder)),
          limits_(limits),
          deadline_(limits.call_time),
          busy_end_(std::min(deadline_.end(), Deadline::Clock::now() + limits.busy_wait)) {}
    const Deadline& deadline() const { return deadline_; }
    Deadline::Clock::time_point busy_end() const { return busy_end_; }
    SqliteBounds bounds(const bool* give_up = nullptr) const { return {deadline_, busy_end_, give_up}; }
    const StoreLimits& limits() const { return limits_; }

    // The folder, opened on first use (made when `make`); null when it is
    // missing and not to be made. Refuses a folder that is not the player's
    // alone (StoreFailure).
    const store_files::Folder* folder(bool make) {
        if (!folder_ || (!folder_->is_open() && make)) folder_ = store_files::Folder::open(path_, make);
        return folder_->is_open() ? &*folder_ : nullptr;
    }
    std::string file() const { return path_ + "/" + StoreNames::store; }

    void tell(StoreMessage m) { told_.push_back(std::move(m)); }
    void tell(std::vector<StoreMessage> ms) {
        for (StoreMessage& m : ms) told_.push_back(std::move(m));
    }
    const std::vector<StoreMessage>& told() const { return told_; }

    [[noreturn]] void fail(StoreMessage m) const { throw StoreFailure(std::move(m)); }

private:
    std::string path_;
    StoreLimits limits_;
    Deadline deadline_;
    Deadline::Clock::time_point busy_end_;
    std::optional<store_files::Folder> folder_;
    std::vector<StoreMessage> told_;
};
