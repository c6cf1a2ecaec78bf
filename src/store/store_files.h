#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/lock_bytes.h"
#include "store/store_message.h"

// The score store's dealings with the file system, and the only place where
// it makes system calls (store_files_linux.cpp or store_files_windows.cpp,
// one form per system, chosen by the build, each as small as the system
// allows; store_files_common.cpp holds what both share, store_lock.cpp
// SQLite's lock protocol over the system's byte-range locks). Every file in the score folder may have been put there
// by someone else, so the folder is opened once per call and every name in
// it is opened relative to that handle, once, without following a link and
// without waiting on what the name leads to; what a check saw is what is
// used.
namespace store_files {

// The file a name stands for, to tell later whether it is still the same.
struct Identity {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const Identity&) const = default;
};

// What a name in the folder is, looked at without following it.
enum class Kind { missing, regular, link, folder, pipe, device, socket, other };

struct Entry {
    Kind kind = Kind::missing;
    Identity identity;
    std::uint64_t names = 0;   // how many names the file has (hard links)
    std::uint64_t size = 0;
    std::string link_target;   // what a link says
};

// SQLite's lock levels, in its numbers.
enum class Lock { none = 0, shared = 1, reserved = 2, pending = 3, exclusive = 4 };
enum class Locked { done, busy, failed };
// How a range of bytes is held: by many readers, or by one.
enum class Hold { shared, exclusive };

// An open file of the folder. Errors are the system's numbers (errno, or
// Windows' error code), 0 for none; reason() puts them in words.
class File {
public:
    File();
    ~File();
    File(File&&) noexcept;
    File& operator=(File&&) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool is_open() const;
    bool read_only() const;
    // The system's reason why a file asked for reading and writing was
    // opened for reading only; 0 otherwise.
    int why_read_only() const;
    Identity identity() const;
    // Reads up to `count` bytes at `offset`; `got` is how many came.
    int read(void* into, std::size_t count, std::uint64_t offset, std::size_t& got) const;
    int write(const void* from, std::size_t count, std::uint64_t offset);
    int truncate(std::uint64_t size);
    int sync(bool data_only);
    int size(std::uint64_t& out) const;
    // The names the file has now (hard links).
    std::uint64_t names() const;

    // SQLite's locks, taken on the same bytes and in the same order as
    // SQLite's own file layer, so that other programs using SQLite see
    // them; never waiting (store_lock.cpp).
    Locked lock(Lock level);
    void unlock(Lock level);
    Lock lock_level() const;
    // Whether some other connection holds the "reserved" lock: it is saving.
    bool reserved_elsewhere() const;

    struct Native;
    explicit File(std::unique_ptr<Native> native);

private:
    friend class Folder;   // says how the file was opened (open_file)

    // The system's byte-range locks, on this handle alone, never waiting;
    // the lock protocol is built on these four.
    Locked take_bytes(lock_bytes::Range range, Hold hold);
    // Turns the hold on a range this handle holds into the other: at once
    // where the system can; where it cannot (Windows), given back and taken
    // again, and held as before when that is refused.
    Locked change_bytes(lock_bytes::Range range, Hold hold);
    void release_bytes(lock_bytes::Range range);
    bool bytes_held_elsewhere(lock_bytes::Range range) const;
    // How a reader holds the pending byte while it takes the shared range,
    // as SQLite's layer on this system does (shared on Unix, exclusive on
    // Windows).
    static Hold reader_gate();

    std::unique_ptr<Native> native_;
    Lock level_ = Lock::none;
    bool read_only_ = false;
    int why_read_only_ = 0;
};

// How a name is opened.
enum class Access {
    read,         // an existing file, for reading
    read_write,   // an existing file, for reading and writing (read-only where it cannot be written)
    create_new,   // a new file that no name held before
};

struct Opened {
    std::optional<File> file;
    Kind kind = Kind::missing;   // what the name is when nothing was opened
    int error = 0;               // the system's reason when nothing was opened
    bool in_use = false;         // another program holds it (a lease), so it cannot be opened now
};

// The score folder, open for one look-up or save.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(Folder&&) noexcept;
    Folder& operator=(Folder&&) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder at `path` (its own name may be a link; the folders above it
    // are followed as the system follows them). Missing: is_open() is false,
    // unless `make`, when it is made for the player alone. It must be the
    // player's alone: a StoreFailure says otherwise, what is wrong and what
    // to run.
    static Folder open(const std::string& path, bool make);
    bool is_open() const;
    // The full path of a name in it, for the player's eyes.
    std::string path_of(const std::string& name) const;

    Entry look(const std::string& name) const;
    Opened open_file(const std::string& name, Access access) const;
    // Removes the name, only while it still is the file given.
    int remove(const std::string& name, const Identity& expected) const;
    // Renames, never replacing a name already there.
    int rename(const std::string& from, const std::string& to) const;
    // Puts the file named `from` in the place of `to`, provided `to` is
    // still the file `held` (which must have another name, as it then loses
    // this one); `from` is gone afterwards. `held` is the caller's open
    // handle on it, which keeps its locks through the rename where the
    // system lets an open file be replaced (Linux; Windows 10 and later);
    // where it does not (older Windows, Wine), it is closed just before.
    // Where the system can swap two names at once, nothing else is ever
    // replaced; where it cannot (Windows), the check and the rename follow
    // each other closely.
    int replace(const std::string& from, const std::string& to, std::optional<File>& held) const;
    // Gives the file named `from` the second name `to`.
    int link(const std::string& from, const std::string& to) const;
    // Makes the folder's names durable.
    void sync() const;

    struct Native;

private:
    // The system's open of one name as `access` asks, with nothing
    // retried (open_file falls back to reading).
    Opened open_as(const std::string& name, Access access) const;

    std::string path_;
    std::unique_ptr<Native> native_;
};

// Up to `cap` bytes of a file from its start; `over_cap` when it holds more.
struct Bytes {
    std::string bytes;
    bool over_cap = false;
    int error = 0;
};
Bytes read_capped(const File& file, std::uint64_t cap);

// Moves a name aside, to snake-WHAT-DATE-TIME.EXT, or with a few random
// letters after the time where that is taken: the cost is the same however
// many names the folder holds. The new name, or the system's reason.
struct Aside {
    std::string what;   // "damaged", "imported", ...
    std::string ext;    // ".db", ".ini", ...
};
struct Moved {
    std::string name;   // the name it now has (empty when not moved)
    int error = 0;
};
Moved move_aside(const Folder& folder, const std::string& name, const Aside& kind);

// What a Windows link or junction says it leads to, read from the reparse
// data the file system keeps with it (the layout Windows documents for
// symbolic links and mount points): the name as a person reads it, or
// nothing for another kind of data or data that does not hold together.
// The place itself is never opened: it may be a device, or another
// computer's share that Windows would log on to.
std::optional<std::string> windows_link_text(std::string_view reparse_data);

// Why a folder is not used, as both systems' forms say it: a message about
// the folder at `path`, and the failure that carries it (StoreFailure).
StoreMessage folder_message(StoreMessage::Kind kind, const std::string& path);
[[noreturn]] void refuse_folder(StoreMessage message);
[[noreturn]] void folder_not_made(const std::string& path, int error);

// The system's words for an error number.
std::string reason(int error);
// The error numbers the store tells apart.
int full_disk_error();
int too_many_names_error();   // a file with a second name, where one name is all the store takes
bool is_missing(int error);
bool is_taken(int error);         // the name is there already
bool denies_writing(int error);   // the file may be read, perhaps, but not written

// The per-user folder the system itself names for programs' data, where it
// names one (Windows: the local application-data folder); nothing where
// the desktop's own rules choose (XDG on Linux).
std::optional<std::string> system_data_folder();
// Whether paths are UTF-8 (Windows) rather than the system's file-name bytes.
bool paths_are_utf8();
// The player's name on this system, for the commands the store suggests.
std::string player_name();
// Makes a path safe to paste into the system's shell.
std::string quoted_for_shell(const std::string& path);

}   // namespace store_files
