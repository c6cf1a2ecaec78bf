#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "text/text.h"

// What the store tells the player: a kind and its values (a file name, a
// count, the system's reason), never text glued together where it happens.
// text() makes it a Text when it leaves the store: one whole sentence per
// kind and case, with the values apart, put into the player's language
// where it is shown.

// What is wrong with a file, in a few words.
struct Why {
    enum class Cause {
        // the store's file
        not_a_database,
        unknown_format,
        header_damaged,
        text_not_utf8,
        write_ahead_log,
        cut_short,
        length_mismatch,
        no_score_table,
        value_too_large,
        sqlite,   // value: SQLite's own words
        // a file beside it
        names_a_file,
        would_cut_short,
        would_grow,
        older_than_file,
        pages_never_had,
        page_damaged,
        lost_end,
        not_journal_of_file,
        not_a_journal,
        not_journal_we_write,
        journal_too_large,
        first_page_not_ours,
        first_page_text,
        first_page_log,
        first_page_length,
        log_beside,
        second_name,
        // the older INI file
        not_text,
        no_old_entries,
        kind_of_file,   // kind: what the name is; value: a link's target
    };
    Why() = default;
    explicit Why(Cause c, std::string v = {}) : cause(c), value(std::move(v)) {}
    Cause cause = Cause::not_a_database;
    std::string value;
    int kind = 0;   // store_files::Kind, for kind_of_file
};

struct StoreMessage {
    enum class Kind {
        // failures
        odd_file,                // file, path (the name in question), why (its kind)
        cannot_open,             // file, path, reason
        folder_cannot_be_made,   // path, reason
        folder_is_file,          // path
        folder_link_nowhere,     // path, value (its target)
        folder_not_players,      // path, who and value (its owner), command
        folder_open_to_others,   // path, who and value (who else may write), command
        folder_above_unsafe,     // file (the score folder), path (the folder above), who and value (its
                                 // owner, or others), command
        in_use,                  // file
        too_slow,                // file, writing
        sqlite_failure,          // file, writing, reason
        damaged_twice,           // file, why
        kept_changing,           // file
        not_replaced,            // file, why, because (what went wrong)
        no_new_file,             // file, why, reason: the new store could not be made
        no_place,                // file, why, reason: the new store could not take its place
        beside_stuck,            // file, path, why, reason
        name_too_long,           // count (the most characters a name may have)
        value_too_long,          // count
        // notices
        beside_put_aside,       // path, why, aside
        old_file_too_large,     // path, aside (empty: it stays)
        old_file_unreadable,    // path, why, aside (empty: it stays)
        damaged_nothing_read,   // why, aside
        damaged_all_read,       // why, count, aside
        damaged_some_read,      // why, count, timed_out, aside
        unfinished_put_aside,   // aside
    };
    // Who a folder belongs to, or who else may write to it: an account
    // named by `value`, one known only by its number (`value`), an account
    // the system does not name, everyone, the group `value`, or others
    // (the player's own folder that others may write to).
    enum class Who { named, numbered, unknown, everyone, group, others };

    Kind kind = Kind::cannot_open;
    std::string file;      // the score file or folder the message is about
    std::string path;      // another file: the one beside, the folder above
    std::string aside;     // the name a file was put aside under
    std::string reason;    // the system's or SQLite's own words
    std::string value;     // an owner, a link's target
    std::string command;   // what the player can run
    Who who = Who::named;
    Why why;
    std::vector<StoreMessage> because;   // the failure that stopped a repair
    std::uint64_t count = 0;
    bool writing = false;
    bool timed_out = false;
};

// The store's words for a message, as the player is told them.
Text text(const StoreMessage& message);
Text text(const Why& why);
// Messages told on the way, one paragraph each.
Text text(const std::vector<StoreMessage>& messages);
// The same in English, as the store's tests and logs read it.
std::string english(const StoreMessage& message);
std::string english(const Why& why);

// A look-up or save that could not be done, inside the store; it leaves the
// store as a StoreError with its text.
class StoreFailure : public std::exception {
public:
    explicit StoreFailure(StoreMessage message) : message_(std::move(message)) {}
    const StoreMessage& message() const { return message_; }
    const char* what() const noexcept override { return "score store failure"; }

private:
    StoreMessage message_;
};
