#include "store/store_message.h"

#include "store/store_files.h"

namespace {

using Kind = StoreMessage::Kind;
using Cause = Why::Cause;

// What a name that is not a regular file is.
std::string kind_of(int kind, const std::string& target) {
    switch (store_files::Kind(kind)) {
        case store_files::Kind::folder: return "a folder";
        case store_files::Kind::pipe: return "a named pipe";
        case store_files::Kind::device: return "a device";
        case store_files::Kind::socket: return "a socket";
        case store_files::Kind::link: return target.empty() ? "a link" : "a link to " + target;
        default: return "not a regular file";
    }
}

// "The score file X" for the store itself, "The score file X cannot be
// used: Y" for a file beside it.
std::string named(const StoreMessage& m) {
    return "The score file " + m.file + (m.path.empty() || m.path == m.file ? std::string() : " cannot be used: " + m.path);
}

std::string done(const StoreMessage& m) { return m.writing ? "written" : "read"; }

std::string put_aside_as(const std::string& aside) {
    return aside.empty() ? std::string("It stays where it is.") : "It was put aside as:\n\n" + aside;
}

std::string to_run(const std::string& command) { return "\n\n    " + command; }

std::string count_of(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string failure_text(const StoreMessage& m) {
    const std::string damaged = "The score file " + m.file + " is damaged (" + english(m.why) + ")";
    switch (m.kind) {
        case Kind::odd_file: {
            const bool link = store_files::Kind(m.why.kind) == store_files::Kind::link;
            return named(m) + " is " + kind_of(m.why.kind, m.why.value) +
                   (link ? "; the game opens no link in its folder, so it leaves it as it is."
                         : ", not a file, so the game does not open it.");
        }
        case Kind::cannot_open: return named(m) + " could not be opened: " + m.reason + ".";
        case Kind::cannot_read: return named(m) + " could not be read: " + m.reason + ".";
        case Kind::folder_cannot_be_made:
            return "The folder " + m.path + " for the score file could not be made: " + m.reason + ".";
        case Kind::folder_is_file: return "The folder " + m.path + " for the score file could not be made: it is a file.";
        case Kind::folder_link_nowhere:
            return "The folder " + m.path + " for the score file could not be made: it is a link to " + m.value +
                   ", which does not exist.";
        case Kind::folder_not_players:
            return "The scores are not kept in " + m.path + ": that folder belongs to " + m.value +
                   ", not to you, and whoever owns it could change them. To make it yours, run:" + to_run(m.command);
        case Kind::folder_open_to_others:
            return "The scores are not kept in " + m.path + ": " + m.value +
                   " can change what is in that folder, so your scores would not be safe there. To make it yours "
                   "alone, run:" +
                   to_run(m.command);
        case Kind::folder_above_unsafe:
            return "The scores are not kept in " + m.file + ": the folder " + m.path + " above it " +
                   (m.value.empty() ? std::string("can be changed by others") : "belongs to " + m.value) +
                   ", who could put another folder in its place. To make it safe, run:" + to_run(m.command);
        case Kind::in_use: return "The score file " + m.file + " is in use by another program.";
        case Kind::too_slow:
            return "The score file " + m.file + " could not be " + done(m) + " in the time a look-up or a save may take.";
        case Kind::sqlite_failure: return "The score file " + m.file + " could not be " + done(m) + ": " + m.reason + ".";
        case Kind::damaged_twice: return damaged + ", and so was the new one made in its place.";
        case Kind::kept_changing: return "The score file " + m.file + " kept changing while the game used it.";
        case Kind::not_replaced:
            return damaged + ", and it could not be replaced: " + m.reason + " Nothing was moved: its entries are still in it.";
        case Kind::no_new_file:
            return damaged + ", and it could not be replaced: a new file could not be made beside it: " + m.reason +
                   ". Nothing was moved: its entries are still in it.";
        case Kind::no_place:
            return damaged + ", and it could not be replaced: the new one could not take its place: " + m.reason +
                   ". Nothing was moved: its entries are still in it.";
        case Kind::beside_stuck:
            return "The score file " + m.file + " cannot be used: the file " + m.path +
                   " beside it was not written by this game (" + english(m.why) + "), and it could not be put aside: " +
                   m.reason + ".";
        case Kind::name_too_long:
            return "The name is too long to be kept: a name may have at most " + std::to_string(m.count) +
                   " characters.";
        case Kind::value_too_long:
            return "The value is too long to be kept: a value may have at most " + std::to_string(m.count) +
                   " characters.";
        default: return {};
    }
}

std::string notice_text(const StoreMessage& m) {
    const std::string damaged = "The score file was damaged (" + english(m.why) + ")";
    const std::string carried = count_of(m.count, "score was", "scores were") + " carried over to a new score file";
    switch (m.kind) {
        case Kind::beside_put_aside:
            return "The file " + m.path + " beside the score file was not written by this game (" + english(m.why) +
                   "), so it was not used. " + put_aside_as(m.aside);
        case Kind::old_file_too_large:
            return "The score file of an earlier version, " + m.path +
                   ", is far larger than any that version wrote, so it was not read. " + put_aside_as(m.aside);
        case Kind::old_file_unreadable:
            return "The score file of an earlier version, " + m.path + ", could not be read (" + english(m.why) +
                   "). " + put_aside_as(m.aside);
        case Kind::damaged_nothing_read:
            return damaged + ", and no score could be read from it. It was put aside as:\n\n" + m.aside;
        case Kind::damaged_all_read:
            return damaged + ". Every score in it could be read: " + carried + ". The damaged file was put aside as:\n\n" +
                   m.aside;
        case Kind::damaged_some_read:
            return damaged + ". " + carried + "; others in it " +
                   (m.timed_out ? "could not be read in the time a save may take" : "could not be read") +
                   ", and are still in the damaged file, put aside as:\n\n" + m.aside;
        case Kind::unfinished_put_aside:
            return "A score file left behind by a repair that did not finish was put aside as:\n\n" + m.aside;
        default: return failure_text(m);
    }
}

}   // namespace

std::string english(const Why& why) {
    switch (why.cause) {
        case Cause::not_a_database: return "it is not a database";
        case Cause::unknown_format: return "it is of an unknown format";
        case Cause::header_damaged: return "its header is damaged";
        case Cause::text_not_utf8: return "its text is not kept as UTF-8";
        case Cause::write_ahead_log: return "it is kept with a write-ahead log, which this game does not write";
        case Cause::cut_short: return "it has been cut short";
        case Cause::length_mismatch: return "its header does not match its length";
        case Cause::no_score_table: return "it holds no score table";
        case Cause::value_too_large: return "it holds a value far larger than any score";
        case Cause::sqlite: return why.value;
        case Cause::names_a_file: return "it names another file for deletion";
        case Cause::would_cut_short: return "it would cut the file short";
        case Cause::would_grow: return "it would make the file longer than it is";
        case Cause::older_than_file: return "it is older than the saves in the file";
        case Cause::pages_never_had: return "it holds pages the file never had";
        case Cause::page_damaged: return "a page in it is damaged";
        case Cause::lost_end: return "it lost its end";
        case Cause::not_journal_of_file: return "it is not a journal of this file";
        case Cause::not_a_journal: return "it is not a journal";
        case Cause::not_journal_we_write: return "it is not a journal this game writes";
        case Cause::journal_too_large: return "it is far larger than any journal of a save";
        case Cause::first_page_not_ours: return "it would turn the score table into something else";
        case Cause::first_page_text: return "it would have the text kept as UTF-16";
        case Cause::first_page_log: return "it would switch the file to a write-ahead log";
        case Cause::first_page_length: return "it would give the file a length its header does not match";
        case Cause::log_beside: return "a write-ahead log";
        case Cause::second_name: return "it is a second name of another file";
        case Cause::not_text: return "it is not text that version wrote";
        case Cause::no_old_entries: return "it holds no score in the form that version wrote";
        case Cause::kind_of_file: return "it is " + kind_of(why.kind, why.value);
    }
    return {};
}

std::string english(const StoreMessage& message) { return notice_text(message); }

std::string english(const std::vector<StoreMessage>& messages) {
    std::string all;
    for (const StoreMessage& m : messages) all += (all.empty() ? "" : "\n\n") + english(m);
    return all;
}
