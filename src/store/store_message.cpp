#include "store/store_message.h"

#include "store/store_files.h"

// Each kind and case is one whole sentence for translators, its values (file
// names, counts, owners, SQLite's and the system's own words) put in as %1,
// %2..., so that every language can order them as it needs.

namespace {

using Kind = StoreMessage::Kind;
using Who = StoreMessage::Who;
using Cause = Why::Cause;

// Paths, names, commands and the system's words: kept whole in a
// right-to-left language.
Text v(const std::string& shown) { return Text::isolated(shown); }

// What a name that is not a regular file is, as the reason a file beside the
// store was not used.
Text kind_why(const Why& why) {
    switch (store_files::Kind(why.kind)) {
        //: Why a file was not used: a clause about that file ("it"), in parentheses after its name.
        case store_files::Kind::folder: return Text(TR("ScoreStore", "it is a folder"));
        //: Why a file was not used: a clause about that file ("it"), in parentheses after its name.
        case store_files::Kind::pipe: return Text(TR("ScoreStore", "it is a named pipe"));
        //: Why a file was not used: a clause about that file ("it"), in parentheses after its name.
        case store_files::Kind::device: return Text(TR("ScoreStore", "it is a device"));
        //: Why a file was not used: a clause about that file ("it"), in parentheses after its name.
        case store_files::Kind::socket: return Text(TR("ScoreStore", "it is a socket"));
        case store_files::Kind::link:
            //: Why a file was not used: a clause about that file ("it"), in parentheses after its name; a
            //: symbolic link.
            if (why.value.empty()) return Text(TR("ScoreStore", "it is a link"));
            //: Why a file was not used: a clause about that file ("it"), in parentheses after its name; a
            //: symbolic link, and %1 where it points (a path).
            return Text(TR("ScoreStore", "it is a link to %1"), {v(why.value)});
        default:
            //: Why a file was not used: a clause about that file ("it"), in parentheses after its name.
            return Text(TR("ScoreStore", "it is not a regular file"));
    }
}

// The score file itself is not a file.
Text odd_file(const StoreMessage& m) {
    const Text file = v(m.file);
    switch (store_files::Kind(m.why.kind)) {
        case store_files::Kind::folder:
            //: The score file's name is taken by something else; %1 is the file (a path).
            return Text(TR("ScoreStore", "The score file %1 is a folder, not a file, so the game does not open it."),
                        {file});
        case store_files::Kind::pipe:
            //: The score file's name is taken by something else; %1 is the file (a path).
            return Text(
                TR("ScoreStore", "The score file %1 is a named pipe, not a file, so the game does not open it."),
                {file});
        case store_files::Kind::device:
            //: The score file's name is taken by something else; %1 is the file (a path).
            return Text(TR("ScoreStore", "The score file %1 is a device, not a file, so the game does not open it."),
                        {file});
        case store_files::Kind::socket:
            //: The score file's name is taken by something else; %1 is the file (a path).
            return Text(TR("ScoreStore", "The score file %1 is a socket, not a file, so the game does not open it."),
                        {file});
        case store_files::Kind::link:
            if (m.why.value.empty()) {
                //: The score file is a symbolic link, which the game does not follow; %1 is the file (a path).
                return Text(TR("ScoreStore",
                               "The score file %1 is a link; the game opens no link in its folder, so "
                               "it leaves it as it is."),
                            {file});
            }
            //: The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the
            //: link points (paths).
            return Text(TR("ScoreStore",
                           "The score file %1 is a link to %2; the game opens no link in its folder, "
                           "so it leaves it as it is."),
                        {file, v(m.why.value)});
        default:
            //: The score file's name is taken by something else; %1 is the file (a path).
            return Text(
                TR("ScoreStore", "The score file %1 is not a regular file, so the game does not open it."),
                {file});
    }
}

// The folder is not the player's alone: who owns it, or who else may write.
Text folder_not_players(const StoreMessage& m) {
    const Text path = v(m.path);
    switch (m.who) {
        case Who::numbered:
            //: %1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run
            //: (keep the line break, the blank line and the four spaces before %3).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: that folder belongs to the account with number %2, "
                           "not to you, and whoever owns it could change them. To make it yours, run:\n\n    %3"),
                        {path, v(m.value), v(m.command)});
        case Who::unknown:
            //: %1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the
            //: four spaces before %2).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: that folder belongs to another account, not "
                           "to you, and whoever owns it could change them. To make it yours, "
                           "run:\n\n    %2"),
                        {path, v(m.command)});
        default:
            //: %1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run
            //: (keep the line break, the blank line and the four spaces before %3).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: that folder belongs to %2, not to you, and "
                           "whoever owns it could change them. To make it yours, run:\n\n    %3"),
                        {path, v(m.value), v(m.command)});
    }
}

Text folder_open_to_others(const StoreMessage& m) {
    const Text path = v(m.path);
    switch (m.who) {
        case Who::everyone:
            //: %1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and
            //: the four spaces before %2).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: everyone can change what is in that folder, "
                           "so your scores would not be safe there. To make it yours alone, "
                           "run:\n\n    %2"),
                        {path, v(m.command)});
        case Who::group:
            //: %1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep
            //: the line break, the blank line and the four spaces before %3).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: the group %2 can change what is in that "
                           "folder, so your scores would not be safe there. To make it yours alone, "
                           "run:\n\n    %3"),
                        {path, v(m.value), v(m.command)});
        case Who::unknown:
            //: %1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and
            //: the four spaces before %2).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: another account can change what is in that "
                           "folder, so your scores would not be safe there. To make it yours alone, "
                           "run:\n\n    %2"),
                        {path, v(m.command)});
        default:
            //: %1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a
            //: command to run (keep the line break, the blank line and the four spaces before %3).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: %2 can change what is in that folder, so "
                           "your scores would not be safe there. To make it yours alone, "
                           "run:\n\n    %3"),
                        {path, v(m.value), v(m.command)});
    }
}

Text folder_above_unsafe(const StoreMessage& m) {
    const Text file = v(m.file);
    const Text path = v(m.path);
    switch (m.who) {
        case Who::others:
            //: %1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line
            //: break, the blank line and the four spaces before %3).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: the folder %2 that holds it can be changed by "
                           "others, who could put another folder in its place. To make it safe, "
                           "run:\n\n    %3"),
                        {file, path, v(m.command)});
        case Who::numbered:
            //: %1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that
            //: owns that folder, %4 a command to run, followed by a shell comment after "#" to translate
            //: (keep the line break, the blank line and the spaces).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: the folder %2 that holds it belongs to the account "
                           "with number %3, who could put another folder in its place. To make it safe, "
                           "run:\n\n    %4   # or another folder of your own"),
                        {file, path, v(m.value), v(m.command)});
        default:
            //: %1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns
            //: that folder, %4 a command to run, followed by a shell comment after "#" to translate (keep the
            //: line break, the blank line and the spaces).
            return Text(TR("ScoreStore",
                           "The scores are not stored in %1: the folder %2 that holds it belongs to %3, who "
                           "could put another folder in its place. To make it safe, "
                           "run:\n\n    %4   # or another folder of your own"),
                        {file, path, v(m.value), v(m.command)});
    }
}

Text failure_text(const StoreMessage& m) {
    const Text file = v(m.file);
    const Text why = text(m.why);
    const Text reason = v(m.reason);
    switch (m.kind) {
        case Kind::odd_file: return odd_file(m);
        case Kind::cannot_open:
            //: %1 is the score file (a path), %2 the system's reason in its own words.
            return Text(TR("ScoreStore", "The score file %1 could not be opened: %2."), {file, reason});
        case Kind::folder_cannot_be_made:
            //: %1 is the score folder (a path), %2 the system's reason in its own words.
            return Text(TR("ScoreStore", "The folder %1 for the score file could not be made: %2."),
                        {v(m.path), reason});
        case Kind::folder_is_file:
            //: %1 is the score folder (a path).
            return Text(TR("ScoreStore", "The folder %1 for the score file could not be made: it is a file."),
                        {v(m.path)});
        case Kind::folder_link_nowhere:
            //: %1 is the score folder, %2 where the symbolic link in its place points (paths).
            return Text(TR("ScoreStore",
                           "The folder %1 for the score file could not be made: it is a link to %2, "
                           "which does not exist."),
                        {v(m.path), v(m.value)});
        case Kind::folder_not_players: return folder_not_players(m);
        case Kind::folder_open_to_others: return folder_open_to_others(m);
        case Kind::folder_above_unsafe: return folder_above_unsafe(m);
        case Kind::in_use:
            //: %1 is the score file (a path).
            return Text(TR("ScoreStore", "The score file %1 is in use by another program."), {file});
        case Kind::too_slow:
            //: %1 is the score file (a path).
            if (m.writing)
                return Text(TR("ScoreStore",
                               "The score file %1 could not be written in the time a look-up or a save may take."),
                            {file});
            //: %1 is the score file (a path).
            return Text(
                TR("ScoreStore", "The score file %1 could not be read in the time a look-up or a save may take."),
                {file});
        case Kind::sqlite_failure:
            //: %1 is the score file (a path), %2 the reason in the database's (SQLite's) own words.
            if (m.writing) return Text(TR("ScoreStore", "The score file %1 could not be written: %2."), {file, reason});
            //: %1 is the score file (a path), %2 the reason in the database's (SQLite's) own words.
            return Text(TR("ScoreStore", "The score file %1 could not be read: %2."), {file, reason});
        case Kind::damaged_twice:
            //: %1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as "it is not a
            //: database").
            return Text(
                TR("ScoreStore", "The score file %1 is damaged (%2), and so was the new one made in its place."),
                {file, why});
        case Kind::kept_changing:
            //: %1 is the score file (a path).
            return Text(TR("ScoreStore", "The score file %1 kept changing while the game used it."), {file});
        case Kind::not_replaced:
            //: %1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as "it is not a
            //: database"), %3 a whole sentence (another message) saying what went wrong.
            return Text(TR("ScoreStore",
                           "The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing "
                           "was moved: its entries are still in it."),
                        {file, why, m.because.empty() ? Text() : text(m.because.front())});
        case Kind::no_new_file:
            //: %1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as "it is not a
            //: database"), %3 the system's reason in its own words.
            return Text(TR("ScoreStore",
                           "The score file %1 is damaged (%2), and it could not be replaced: a new file "
                           "could not be made beside it: %3. Nothing was moved: its entries are still "
                           "in it."),
                        {file, why, reason});
        case Kind::no_place:
            //: %1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as "it is not a
            //: database"), %3 the system's reason in its own words.
            return Text(TR("ScoreStore",
                           "The score file %1 is damaged (%2), and it could not be replaced: the new one "
                           "could not take its place: %3. Nothing was moved: its entries are still in "
                           "it."),
                        {file, why, reason});
        case Kind::beside_stuck:
            //: %1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason
            //: given elsewhere), %4 the system's reason in its own words.
            return Text(TR("ScoreStore",
                           "The score file %1 cannot be used: the file %2 beside it was not written by "
                           "this game (%3), and it could not be put aside: %4."),
                        {file, v(m.path), why, reason});
        case Kind::name_too_long:
            //: %n is the most characters a player's name may have.
            return Text::counted(
                TR_N("ScoreStore", "The name is too long to be stored: a name may have at most %n characters."),
                "The name is too long to be stored: a name may have at most %n character.",
                static_cast<long long>(m.count));
        case Kind::value_too_long:
            //: %n is the most characters a stored value may have.
            return Text::counted(
                TR_N("ScoreStore", "The value is too long to be stored: a value may have at most %n characters."),
                "The value is too long to be stored: a value may have at most %n character.",
                static_cast<long long>(m.count));
        default: return {};
    }
}

Text notice_text(const StoreMessage& m) {
    const Text why = text(m.why);
    const Text aside = v(m.aside);
    const auto n = static_cast<long long>(m.count);
    switch (m.kind) {
        case Kind::beside_put_aside:
            //: %1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as
            //: "it is not a database"), %3 the new name it was given (keep the blank line before it).
            return Text(TR("ScoreStore",
                           "The file %1 beside the score file was not written by this game (%2), so it "
                           "was not used. It was put aside as:\n\n%3"),
                        {v(m.path), why, aside});
        case Kind::old_file_too_large:
            if (m.aside.empty()) {
                //: The score file of an older version of the game; %1 is that file (a path).
                return Text(TR("ScoreStore",
                               "The score file of an earlier version, %1, is far larger than any that "
                               "version wrote, so it was not read. It stays where it is."),
                            {v(m.path)});
            }
            //: The score file of an older version of the game; %1 is that file (a path), %2 the new name it was
            //: given (keep the blank line before it).
            return Text(TR("ScoreStore",
                           "The score file of an earlier version, %1, is far larger than any that "
                           "version wrote, so it was not read. It was put aside as:\n\n%2"),
                        {v(m.path), aside});
        case Kind::old_file_unreadable:
            if (m.aside.empty()) {
                //: The score file of an older version of the game; %1 is that file (a path), %2 what is wrong
                //: with it (a clause about the file, such as "it is not a database").
                return Text(TR("ScoreStore",
                               "The score file of an earlier version, %1, could not be read (%2). It stays where "
                               "it is."),
                            {v(m.path), why});
            }
            //: The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a
            //: clause about the file, such as "it is not a database"), %3 the new name it was given (keep the blank
            //: line before it).
            return Text(TR("ScoreStore",
                           "The score file of an earlier version, %1, could not be read (%2). It was put "
                           "aside as:\n\n%3"),
                        {v(m.path), why, aside});
        case Kind::damaged_nothing_read:
            //: %1 is what was wrong with the score file (a clause about the file, such as "it is not a database"), %2
            //: the name the damaged file was put aside under (keep the blank line before it).
            return Text(TR("ScoreStore",
                           "The score file was damaged (%1), and no score could be read from it. It was "
                           "put aside as:\n\n%2"),
                        {why, aside});
        case Kind::damaged_all_read:
            //: %1 is what was wrong with the score file (a clause about the file, such as "it is not a database"), %n
            //: how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before
            //: it).
            return Text::counted(TR_N("ScoreStore",
                                      "The score file was damaged (%1). Every score in it could be read: "
                                      "%n scores were carried over to a new score file. The damaged file "
                                      "was put aside as:\n\n%2"),
                                 "The score file was damaged (%1). Every score in it could be read: %n score was "
                                 "carried over to a new score file. The damaged file was put aside as:\n\n%2",
                                 n, {why, aside});
        case Kind::damaged_some_read:
            if (m.timed_out) {
                //: %1 is what was wrong with the score file (a clause about the file, such as "it is not a database"),
                //: %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line
                //: before it).
                return Text::counted(
                    TR_N("ScoreStore",
                         "The score file was damaged (%1). %n scores were carried over to a new score "
                         "file; others in it could not be read in the time a save may take, and are "
                         "still in the damaged file, put aside as:\n\n%2"),
                    "The score file was damaged (%1). %n score was carried over to a new score file; others in it "
                    "could not be read in the time a save may take, and are still in the damaged file, put aside "
                    "as:\n\n%2",
                    n, {why, aside});
            }
            //: %1 is what was wrong with the score file (a clause about the file, such as "it is not a database"), %n
            //: how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before
            //: it).
            return Text::counted(
                TR_N("ScoreStore",
                     "The score file was damaged (%1). %n scores were carried over to a new score file; "
                     "others in it could not be read, and are still in the damaged file, put aside "
                     "as:\n\n%2"),
                "The score file was damaged (%1). %n score was carried over to a new score file; others in it could "
                "not be read, and are still in the damaged file, put aside as:\n\n%2",
                n, {why, aside});
        case Kind::unfinished_put_aside:
            //: %1 is the name a file was put aside under (keep the blank line before it).
            return Text(
                TR("ScoreStore", "A score file left behind by a repair that did not finish was put aside as:\n\n%1"),
                {aside});
        default: return failure_text(m);
    }
}

}   // namespace

Text text(const Why& why) {
    // Each is shown in parentheses after the file it is about.
    switch (why.cause) {
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::not_a_database: return Text(TR("ScoreStore", "it is not a database"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::unknown_format: return Text(TR("ScoreStore", "it is of an unknown format"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::header_damaged: return Text(TR("ScoreStore", "its header is damaged"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::text_not_utf8: return Text(TR("ScoreStore", "its text is not encoded as UTF-8"));
        //: Why the score file cannot be used: a clause about that file ("it"), in parentheses after its
        //: name; a write-ahead log is a database term (SQLite's WAL).
        case Cause::write_ahead_log:
            return Text(TR("ScoreStore", "it uses a write-ahead log, which this game does not write"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::cut_short: return Text(TR("ScoreStore", "it has been cut short"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::length_mismatch: return Text(TR("ScoreStore", "its header does not match its length"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::no_score_table: return Text(TR("ScoreStore", "it holds no score table"));
        //: Why the score file (or a file beside it) cannot be used: a clause about that file ("it"), in
        //: parentheses after its name, as in "The score file %1 is damaged (%2)".
        case Cause::value_too_large: return Text(TR("ScoreStore", "it holds a value far larger than any score"));
        case Cause::sqlite: return v(why.value);
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::names_a_file: return Text(TR("ScoreStore", "it names another file for deletion"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::would_cut_short: return Text(TR("ScoreStore", "it would cut the file short"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::would_grow: return Text(TR("ScoreStore", "it would make the file longer than it is"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::older_than_file: return Text(TR("ScoreStore", "it is older than the saves in the file"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::pages_never_had: return Text(TR("ScoreStore", "it holds pages the file never had"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::page_damaged: return Text(TR("ScoreStore", "a page in it is damaged"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::lost_end: return Text(TR("ScoreStore", "it lost its end"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::not_journal_of_file: return Text(TR("ScoreStore", "it is not a journal of this file"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::not_a_journal: return Text(TR("ScoreStore", "it is not a journal"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::not_journal_we_write: return Text(TR("ScoreStore", "it is not a journal this game writes"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::journal_too_large: return Text(TR("ScoreStore", "it is far larger than any journal of a save"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::first_page_not_ours:
            return Text(TR("ScoreStore", "it would turn the score table into something else"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::first_page_text: return Text(TR("ScoreStore", "it would have the text encoded as UTF-16"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::first_page_log: return Text(TR("ScoreStore", "it would switch the file to a write-ahead log"));
        //: Why a journal beside the score file was not used: a clause about the journal ("it", a file), in
        //: parentheses after its name; "the file" is the score file.
        case Cause::first_page_length:
            return Text(TR("ScoreStore", "it would give the file a length its header does not match"));
        //: What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite's WAL, a
        //: database term).
        case Cause::log_beside: return Text(TR("ScoreStore", "a write-ahead log"));
        //: Why a file beside the score file was not used: a clause about that file ("it"), in parentheses
        //: after its name; it is a hard link.
        case Cause::second_name: return Text(TR("ScoreStore", "it is a second name of another file"));
        //: Why the score file of an older version was not read: a clause about that file ("it"), in
        //: parentheses after its name; "that version" is the older version of the game.
        case Cause::not_text: return Text(TR("ScoreStore", "it is not text that version wrote"));
        //: Why the score file of an older version was not read: a clause about that file ("it"), in
        //: parentheses after its name; "that version" is the older version of the game.
        case Cause::no_old_entries: return Text(TR("ScoreStore", "it holds no score in the form that version wrote"));
        case Cause::kind_of_file: return kind_why(why);
    }
    return {};
}

Text text(const StoreMessage& message) { return notice_text(message); }

Text text(const std::vector<StoreMessage>& messages) {
    std::vector<Text> all;
    all.reserve(messages.size());
    for (const StoreMessage& m : messages) all.push_back(text(m));
    return Text::paragraphs(std::move(all));
}

std::string english(const StoreMessage& message) { return text(message).english(); }
std::string english(const Why& why) { return text(why).english(); }
