#include "store/journal_policy.h"

#include "store/beside_store.h"
#include "store/rollback_journal.h"

namespace files = store_files;

namespace {

using Action = JournalFate::Action;

JournalFate aside(Why why) { return {Action::put_aside, std::move(why), {}, {}}; }

// The file as it is now, for the journal check.
JournaledFile now_of(const files::File& database) {
    JournaledFile now;
    unsigned char head[DatabaseHeader::size] = {};
    std::size_t got = 0;
    if (database.read(head, sizeof head, 0, got) == 0 && database.size(now.size) == 0)
        now.header = check_database_header({head, got}, now.size, true).header;
    now.read = [&database](unsigned char* into, std::size_t count, std::uint64_t offset) {
        std::size_t got_here = 0;
        return database.read(into, count, offset, got_here) == 0 && got_here == count;
    };
    return now;
}

JournalVerdict verdict(const files::Bytes& bytes, const files::File& database) {
    if (bytes.over_cap) return {JournalVerdict::Kind::not_ours, Why{Why::Cause::journal_too_large}};
    return check_rollback_journal({reinterpret_cast<const unsigned char*>(bytes.bytes.data()), bytes.bytes.size()},
                                  now_of(database));
}

// Read once and checked against the file as it is now: SQLite may play it
// back (from the bytes checked), or there is none to play; or another
// program holds it (a lease), and the store is in use until it lets go: the
// journal may be a real one, and without it the store is torn.
JournalFate at_playback(const files::Folder& folder, const std::string& name, const files::File& database) {
    files::Opened o = folder.open_file(name, files::Access::read);
    if (o.kind == files::Kind::missing) return {};
    if (o.in_use) return {Action::held, {}, {}, {}};
    if (!o.file) {
        const files::Entry e = folder.look(name);
        return aside(e.kind == files::Kind::regular ? Why{Why::Cause::sqlite, files::reason(o.error)} : kind_why(e));
    }
    if (o.file->names() > 1) return aside(Why{Why::Cause::second_name});
    files::Bytes bytes = files::read_capped(*o.file, largest_journal);
    const JournalVerdict v = verdict(bytes, database);
    if (v.kind == JournalVerdict::Kind::rollback) return {Action::play, {}, std::move(bytes.bytes), o.file->identity()};
    if (v.kind == JournalVerdict::Kind::not_ours) return aside(v.why);
    return {};
}

// A journal SQLite did not play back, where a save is to make its own: one
// that SQLite would not play back either (a save stopped before its journal
// was complete), a file of its own, is left by a save of this store, and
// goes; anything else goes aside.
JournalFate at_new_save(const files::Folder& folder, const std::string& name, const files::File* database) {
    const files::Entry e = folder.look(name);
    if (e.kind == files::Kind::missing) return {};
    if (e.kind != files::Kind::regular) return aside(kind_why(e));
    const files::Opened o = folder.open_file(name, files::Access::read);
    if (database && o.file && o.file->names() == 1 && o.file->identity() == e.identity) {
        const files::Bytes bytes = files::read_capped(*o.file, largest_journal);
        if (bytes.error == 0 && verdict(bytes, *database).kind == JournalVerdict::Kind::inert)
            return {Action::remove, {}, {}, e.identity};
    }
    return aside(Why{Why::Cause::not_journal_we_write});
}

}   // namespace

JournalFate journal_fate(const files::Folder& folder, const std::string& name, JournalMoment moment,
                         const files::File* database) {
    switch (moment) {
        case JournalMoment::before_opening: {
            // A journal that is no file of its own is no save's; what it
            // holds is looked at only under SQLite's exclusive lock.
            const files::Entry e = folder.look(name);
            if (e.kind == files::Kind::missing) return {};
            if (e.kind != files::Kind::regular) return aside(kind_why(e));
            if (e.names > 1) return aside(Why{Why::Cause::second_name});
            return {};
        }
        case JournalMoment::playback: return database ? at_playback(folder, name, *database) : JournalFate{};
        case JournalMoment::new_save: return at_new_save(folder, name, database);
        case JournalMoment::replacing:
            // No save is under way (the lock is held): it is the damaged
            // file's own, and goes with it.
            return folder.look(name).kind == files::Kind::missing ? JournalFate{}
                                                                  : aside(Why{Why::Cause::not_journal_of_file});
    }
    return {};
}

bool journal_may_play(const files::Folder& folder, const std::string& name) {
    return folder.look(name).kind == files::Kind::regular;
}
