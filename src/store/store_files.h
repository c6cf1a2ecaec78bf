#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The score store's dealings with the file system, and the only place where
// it makes system calls (store_files_posix.cpp or store_files_windows.cpp,
// one form per system, chosen by the build): every file in the score folder may have been put
// there by someone else, so nothing here follows a name blindly, waits on
// what a name leads to, or reads without a bound.
namespace store_files {

// The file a name stands for, to tell later whether it is still the same.
struct Identity {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const Identity&) const = default;
};

// What a name in the score folder is.
struct Look {
    bool exists = false;       // the name is there (a dangling link too)
    bool regular = false;      // it is, or leads to, a regular file
    bool link = false;         // the name itself is a symbolic link
    std::uint64_t names = 0;   // how many names the file has (hard links)
    std::string link_target;   // what the link says
    Identity identity;         // of the name itself (not followed)
};
Look look(const std::string& path);

// What a Windows link or junction says it leads to, read from the reparse
// data the file system keeps with it (the layout Windows documents for
// symbolic links and mount points): the name as a person reads it, or
// nothing for another kind of data or data that does not hold together.
// The place itself is never opened: it may be a device, or another
// computer's share that Windows would log on to.
std::optional<std::string> windows_link_text(std::string_view reparse_data);

// Refuses anything but a missing name or a regular file (or a link to one)
// with a StoreError that says what the name is: "The score file X cannot be
// used: Y is a named pipe, not a file, ...". `subject` names the store the
// message is about, `path` the file in question (the store itself or a
// file beside it).
void refuse_odd(const std::string& subject, const std::string& path);

// The first `count` bytes of a regular file and its length; nothing when
// the name is missing. Refuses what refuse_odd refuses.
struct Head {
    std::string bytes;
    std::uint64_t size = 0;
};
std::optional<Head> read_head(const std::string& subject, const std::string& path, std::size_t count);

// Where SQLite keeps the files beside a database: next to the file a link
// leads to.
std::string companion_base(const std::string& database);

// Up to `cap` bytes of a regular file, never waiting on what the name leads
// to; nothing when the name is missing. `over_cap` when the file holds more.
struct Bytes {
    std::string bytes;
    bool over_cap = false;
};
std::optional<Bytes> read_capped(const std::string& subject, const std::string& path, std::uint64_t cap);

// A name in `folder` that is not taken yet: snake-WHAT-DATE-TIME[-N]EXT.
struct Aside {
    std::string what;   // "damaged", "imported", ...
    std::string ext;    // ".db", ".ini", ...
};
std::string free_name(const std::string& folder, const Aside& kind);

// Makes the folder and the folders above it, for the player alone.
void make_folder(const std::string& folder);

// Makes an empty file that did not exist before (never one a link leads
// to); the system's reason when it cannot.
std::optional<std::string> create_new(const std::string& path);

// Gives a file a second name, or moves it to a new one, never replacing a
// file already there; the system's reason when that fails.
std::optional<std::string> add_name(const std::string& from, const std::string& to);
std::optional<std::string> move(const std::string& from, const std::string& to);
// Swaps two names at once; the system's reason when that fails.
std::optional<std::string> swap(const std::string& a, const std::string& b);
// Removes a name; for the store's own temporary files only.
void remove_own(const std::string& path);
// Makes the folder's names durable (after a rename).
void sync_folder(const std::string& folder);

// Whether another program holds the database open for writing: a journal
// beside it is then that program's, and in use.
bool writer_active(const std::string& database);

// Whether the file sits on one of the system's own file systems (/proc,
// /sys and the like), whose files change as they are read.
bool system_file(const std::string& path);

// Why a store file that SQLite opened read-only cannot be written (no
// permission, a read-only file system), or nothing when the system sees no
// reason.
std::optional<std::string> why_not_writable(const std::string& file, const std::string& folder);

// The system's words for an error number (errno, or Windows' error code).
std::string reason(int error);
// The system's words for a full disk.
std::string full_disk_reason();

// The per-user folder the system itself names for programs' data, where it
// names one (Windows: the local application-data folder); nothing where
// the desktop's own rules choose (XDG on Linux).
std::optional<std::string> system_data_folder();
// Whether the paths handed to these calls and to SQLite are UTF-8 (Windows)
// rather than the system's file-name bytes.
bool paths_are_utf8();
// The folder part of a path.
std::string folder_of(const std::string& path);

}   // namespace store_files
