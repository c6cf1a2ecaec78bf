#include "store/store_vfs.h"

#include "store/beside_store.h"
#include "store/journal_policy.h"
#include "store/vfs_base.h"

#include <cstring>
#include <new>
#include <utility>

namespace files = store_files;

namespace {

constexpr const char* prefix = "/snake-store/";
constexpr const char* journal_suffix = "-journal";
constexpr int sector_size = 4096;   // as SQLite's own layers say for a disk

std::mutex registry_mutex;
std::map<int, VfsFolder*>& registry() {
    static std::map<int, VfsFolder*> folders;
    return folders;
}
int next_id = 0;

// The system's reason for the last failure of a file call, for SQLite's
// sqlite3_system_errno(): the store's messages give it to the player.
thread_local int last_error = 0;
struct Failure {
    int error;   // the system's
    int code;    // SQLite's
};
int failed(Failure f) {
    last_error = f.error;
    return f.code;
}

// The folder and the name within it that a name given to SQLite stands for.
struct Where {
    VfsFolder* place = nullptr;
    std::string name;
};

Where where(const char* path) {
    if (!path || std::strncmp(path, prefix, std::strlen(prefix)) != 0) return {};
    const char* id = path + std::strlen(prefix);
    const char* slash = std::strchr(id, '/');
    if (!slash) return {};
    const std::lock_guard lock(registry_mutex);
    const auto it = registry().find(std::atoi(id));
    return it == registry().end() ? Where{} : Where{it->second, slash + 1};
}

bool is_journal(const std::string& name) { return name.ends_with(journal_suffix); }
std::string main_of_journal(const std::string& name) {
    return name.substr(0, name.size() - std::strlen(journal_suffix));
}

}   // namespace

// A file as SQLite holds it: the store's database, a journal on the disk,
// or a checked journal played back from the bytes that were checked.
struct VfsFolder::OpenFile {
    sqlite3_file base;   // first, as SQLite requires
    VfsFolder* place = nullptr;
    std::string name;
    enum class Role { main, journal, checked_journal } role = Role::main;
    files::File file;
    std::string memory;
    bool made = false;          // a save's own journal, made by this connection
    bool sync_folder = false;   // a journal just made: its name must reach the disk with it
};

namespace {

using Handle = VfsFolder::OpenFile;
Handle& handle(sqlite3_file* f) { return *reinterpret_cast<Handle*>(f); }

int on_close(sqlite3_file* f) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::main && h.place) h.place->forget_main(h.name);
    if (h.made) h.place->journal_closed(h.name, std::move(h.file));
    h.~Handle();
    return SQLITE_OK;
}

int on_read(sqlite3_file* f, void* into, int amount, sqlite3_int64 offset) {
    Handle& h = handle(f);
    std::size_t got = 0;
    if (h.role == Handle::Role::checked_journal) {
        if (std::uint64_t(offset) < h.memory.size()) {
            got = std::min(std::size_t(amount), h.memory.size() - std::size_t(offset));
            std::memcpy(into, h.memory.data() + offset, got);
        }
    } else if (const int error = h.file.read(into, std::size_t(amount), std::uint64_t(offset), got)) {
        return failed({error, SQLITE_IOERR_READ});
    }
    if (got < std::size_t(amount)) {
        std::memset(static_cast<char*>(into) + got, 0, std::size_t(amount) - got);
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int on_write(sqlite3_file* f, const void* from, int amount, sqlite3_int64 offset) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::checked_journal) {
        if (h.memory.size() < std::size_t(offset) + std::size_t(amount)) h.memory.resize(std::size_t(offset + amount));
        std::memcpy(h.memory.data() + offset, from, std::size_t(amount));
        return SQLITE_OK;
    }
    const int error = h.file.write(from, std::size_t(amount), std::uint64_t(offset));
    if (error == files::full_disk_error()) return failed({error, SQLITE_FULL});
    return error == 0 ? SQLITE_OK : failed({error, SQLITE_IOERR_WRITE});
}

int on_truncate(sqlite3_file* f, sqlite3_int64 size) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::checked_journal) {
        h.memory.resize(std::min(h.memory.size(), std::size_t(size)));
        return SQLITE_OK;
    }
    const int error = h.file.truncate(std::uint64_t(size));
    return error == 0 ? SQLITE_OK : failed({error, SQLITE_IOERR_TRUNCATE});
}

int on_sync(sqlite3_file* f, int flags) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::checked_journal) return SQLITE_OK;
    if (const int error = h.file.sync((flags & SQLITE_SYNC_DATAONLY) != 0)) return failed({error, SQLITE_IOERR_FSYNC});
    if (h.sync_folder) {
        h.place->folder().sync();
        h.sync_folder = false;
    }
    return SQLITE_OK;
}

int on_size(sqlite3_file* f, sqlite3_int64* size) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::checked_journal) {
        *size = sqlite3_int64(h.memory.size());
        return SQLITE_OK;
    }
    std::uint64_t n = 0;
    if (const int error = h.file.size(n)) return failed({error, SQLITE_IOERR_FSTAT});
    *size = sqlite3_int64(n);
    return SQLITE_OK;
}

// Whether the store's name still leads to the file this connection has open.
bool unmoved(const Handle& h) { return h.place->folder().look(h.name).identity == h.file.identity(); }

int on_lock(sqlite3_file* f, int level) {
    Handle& h = handle(f);
    if (h.role != Handle::Role::main) return SQLITE_OK;
    const files::Lock before = h.file.lock_level();
    switch (h.file.lock(files::Lock(level))) {
        case files::Locked::busy: return SQLITE_BUSY;
        case files::Locked::failed: return SQLITE_IOERR_LOCK;
        case files::Locked::done: break;
    }
    // Reading or saving starts here: from now on no other game can replace
    // the file without this lock; so it must be the one the name leads to.
    if ((level == SQLITE_LOCK_SHARED || level == SQLITE_LOCK_RESERVED) && before < files::Lock(level) && !unmoved(h)) {
        h.file.unlock(before == files::Lock::none ? files::Lock::none : files::Lock::shared);
        h.place->set_moved();
        return SQLITE_BUSY;
    }
    return SQLITE_OK;
}

int on_unlock(sqlite3_file* f, int level) {
    Handle& h = handle(f);
    if (h.role == Handle::Role::main) h.file.unlock(files::Lock(level));
    return SQLITE_OK;
}

int on_check_reserved(sqlite3_file* f, int* out) {
    Handle& h = handle(f);
    *out =
        h.role == Handle::Role::main && (h.file.lock_level() >= files::Lock::reserved || h.file.reserved_elsewhere());
    return SQLITE_OK;
}

int on_control(sqlite3_file* f, int op, void* arg) {
    Handle& h = handle(f);
    if (op == SQLITE_FCNTL_HAS_MOVED && h.role == Handle::Role::main) {
        *static_cast<int*>(arg) = !unmoved(h);
        return SQLITE_OK;
    }
    return SQLITE_NOTFOUND;
}

int on_sector_size(sqlite3_file*) { return sector_size; }
int on_characteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

// Version 1: no shared memory, so no write-ahead log either.
const sqlite3_io_methods methods = {
    1,         on_close,          on_read,    on_write,       on_truncate,        on_sync, on_size, on_lock,
    on_unlock, on_check_reserved, on_control, on_sector_size, on_characteristics, nullptr, nullptr, nullptr,
    nullptr,   nullptr,           nullptr};

// Moves a journal this store will not give SQLite out of its way, and tells.
void put_aside(VfsFolder& place, const std::string& name, const Why& why) {
    const files::Folder& folder = place.folder();
    if (auto m = ::put_aside(folder.path_of(main_of_journal(name)), folder, name, why, ".journal"))
        place.tell(std::move(*m));
}

// Does what the journal policy says of a journal left beside the store.
void follow(VfsFolder& place, const std::string& name, const JournalFate& fate) {
    if (fate.action == JournalFate::Action::remove) place.folder().remove(name, fate.identity);
    if (fate.action == JournalFate::Action::put_aside) put_aside(place, name, fate.why);
}

// A save's own journal, made new: SQLite holds the reserved lock, so a
// journal already there is no live save's (the policy says what goes).
int make_journal(VfsFolder& place, Handle& h) {
    files::Opened o = place.folder().open_file(h.name, files::Access::create_new);
    if (!o.file && o.kind != files::Kind::missing) {
        const Handle* main = place.main_of(main_of_journal(h.name));
        follow(place, h.name,
               journal_fate(place.folder(), h.name, JournalMoment::new_save, main ? &main->file : nullptr));
        o = place.folder().open_file(h.name, files::Access::create_new);
    }
    if (!o.file) return failed({o.error, o.error == files::full_disk_error() ? SQLITE_FULL : SQLITE_CANTOPEN});
    h.role = Handle::Role::journal;
    h.file = std::move(*o.file);
    h.made = true;
    h.sync_folder = true;
    place.own_journal(h.name, h.file.identity());
    return SQLITE_OK;
}

int open_journal(VfsFolder& place, Handle& h, int flags) {
    if (flags & SQLITE_OPEN_READONLY) {
        // SQLite's first look at a journal left behind (its first byte).
        files::Opened o = place.folder().open_file(h.name, files::Access::read);
        if (!o.file) return SQLITE_CANTOPEN;
        h.role = Handle::Role::journal;
        h.file = std::move(*o.file);
        return SQLITE_OK;
    }
    if (auto checked = place.take_checked(h.name)) {
        h.role = Handle::Role::checked_journal;
        h.memory = std::move(checked->bytes);
        place.own_journal(h.name, checked->identity);
        return SQLITE_OK;
    }
    return flags & SQLITE_OPEN_CREATE ? make_journal(place, h) : SQLITE_CANTOPEN;
}

int vfs_open(sqlite3_vfs*, sqlite3_filename path, sqlite3_file* f, int flags, int* out_flags) {
    f->pMethods = nullptr;
    const Where w = where(path);
    if (!w.place) return SQLITE_CANTOPEN;
    VfsFolder& place = *w.place;
    Handle h;
    h.place = &place;
    h.name = w.name;
    int rc = SQLITE_CANTOPEN;   // no write-ahead log, no other file
    if (flags & SQLITE_OPEN_MAIN_DB) {
        auto file = place.take_handed(w.name);
        if (file) h.file = std::move(*file);
        rc = file ? SQLITE_OK : SQLITE_CANTOPEN;
    } else if (flags & SQLITE_OPEN_MAIN_JOURNAL) {
        rc = open_journal(place, h, flags);
    }
    if (rc != SQLITE_OK) return rc;
    const bool read_only = h.role != Handle::Role::checked_journal && h.file.read_only();
    auto* made = new (f) Handle(std::move(h));
    made->base.pMethods = &methods;
    if (made->role == Handle::Role::main) place.register_main(made->name, made);
    if (out_flags) *out_flags = read_only ? SQLITE_OPEN_READONLY : (flags & ~SQLITE_OPEN_READONLY);
    return SQLITE_OK;
}

int vfs_delete(sqlite3_vfs*, const char* path, int sync_folder) {
    const Where w = where(path);
    if (!w.place) return SQLITE_IOERR_DELETE;
    VfsFolder& place = *w.place;
    // Only a journal this folder's connections made or played back; any
    // other stays where it is (a later save puts it aside).
    const std::optional<files::Identity> own = place.take_own_journal(w.name);
    if (!own) return SQLITE_OK;
    if (std::optional<files::File> closed = place.take_closed(w.name)) closed->truncate(0);
    const files::Entry there = place.folder().look(w.name);
    // Someone moved the journal away meanwhile: emptied, it is no journal
    // any more wherever it is, and the name now holds a file this
    // connection did not make, which stays.
    const int error = there.identity == *own ? place.folder().remove(w.name, *own) : 0;
    if (sync_folder) place.folder().sync();
    return error == 0 || files::is_missing(error) ? SQLITE_OK : failed({error, SQLITE_IOERR_DELETE});
}

int vfs_access(sqlite3_vfs*, const char* path, int, int* out) {
    *out = 0;
    const Where w = where(path);
    if (!w.place || !is_journal(w.name)) return SQLITE_OK;   // no log, no other file
    VfsFolder& place = *w.place;
    const Handle* main = place.main_of(main_of_journal(w.name));
    // SQLite asks under its exclusive lock only when it is about to play a
    // journal back: the moment to read it and check it.
    if (main && main->file.lock_level() == files::Lock::exclusive) {
        if (place.has_checked(w.name)) {
            *out = 1;
            return SQLITE_OK;
        }
        JournalFate fate = journal_fate(place.folder(), w.name, JournalMoment::playback, &main->file);
        if (fate.action == JournalFate::Action::play)
            place.keep_checked(w.name, {std::move(fate.bytes), fate.identity});
        follow(place, w.name, fate);
        *out = fate.action == JournalFate::Action::play;
        return fate.action == JournalFate::Action::held ? SQLITE_BUSY : SQLITE_OK;
    }
    *out = place.folder().look(w.name).kind != files::Kind::missing;
    return SQLITE_OK;
}

int vfs_last_error(sqlite3_vfs*, int, char*) { return last_error; }

}   // namespace

VfsFolder::VfsFolder(const files::Folder& folder) : folder_(folder) {
    const std::lock_guard lock(registry_mutex);
    id_ = next_id++;
    registry()[id_] = this;
}

VfsFolder::~VfsFolder() {
    const std::lock_guard lock(registry_mutex);
    registry().erase(id_);
}

std::string VfsFolder::hand_over(const std::string& name, files::File file) {
    handed_[name] = std::move(file);
    return prefix + std::to_string(id_) + "/" + name;
}

std::vector<StoreMessage> VfsFolder::take_told() { return std::exchange(told_, {}); }

std::optional<files::File> VfsFolder::take_handed(const std::string& name) {
    const auto it = handed_.find(name);
    if (it == handed_.end()) return std::nullopt;
    files::File f = std::move(it->second);
    handed_.erase(it);
    return f;
}

VfsFolder::OpenFile* VfsFolder::main_of(const std::string& name) const {
    const auto it = mains_.find(name);
    return it == mains_.end() ? nullptr : it->second;
}

const char* store_vfs() {
    return register_vfs({"snake-store", int(sizeof(Handle)), vfs_open, vfs_delete, vfs_access, vfs_last_error});
}

const files::File* store_file_of(sqlite3* db) {
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || f->pMethods != &methods)
        return nullptr;
    return &handle(f).file;
}
