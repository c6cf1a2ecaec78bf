#pragma once
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "store/rollback_journal.h"
#include "store/store_files.h"
#include "store/store_message.h"

// SQLite's file layer for the score folder. SQLite names files by path and
// opens them again by name whenever it likes (its journal each save, a
// journal left behind when it starts); here every file it opens is a name
// in the folder's own handle, opened once, never through a link:
//
// - the database is the file the store opened and checked itself, handed
//   over (hand_over), never opened again by name;
// - a journal left behind is read once, when SQLite holds the exclusive
//   lock that it plays journals back under, and checked; SQLite plays back
//   the bytes that were checked, or the journal is put aside and SQLite
//   sees none;
// - the journal of a save is a new file (a journal found in its place is
//   put aside), and only the file made is ever deleted;
// - a write-ahead log is never looked at or made (its files are put aside
//   before SQLite opens the store), and nothing outside the folder exists
//   for SQLite;
// - once SQLite holds a lock, the store's name must still lead to the file
//   it has open; otherwise another game replaced the store meanwhile, and
//   SQLite is told the file is busy (moved() says why).
//
// SQLite gives its file layer nothing but a name (and a journal's name is
// the store's with "-journal" after it). So the name handed over carries
// this folder's number, which the layer looks up, under a lock, among the
// folders alive: a number found there is a live folder (numbers are never
// reused, and a folder leaves the table when it goes), where a pointer
// written into the name would be trusted from text.
class VfsFolder {
public:
    explicit VfsFolder(const store_files::Folder& folder);
    ~VfsFolder();
    VfsFolder(const VfsFolder&) = delete;
    VfsFolder& operator=(const VfsFolder&) = delete;

    // The name to open with sqlite3_open_v2 (and the VFS store_vfs()) for
    // `name`, whose file SQLite then works on.
    std::string hand_over(const std::string& name, store_files::File file);

    // What happened that the player should hear about (a journal put aside).
    std::vector<StoreMessage> take_told();
    // Whether a lock was refused because the name leads to another file by now.
    bool moved() const { return moved_; }
    const bool& moved_flag() const { return moved_; }
    const store_files::Folder& folder() const { return folder_; }

    // For the file layer.
    struct OpenFile;
    std::optional<store_files::File> take_handed(const std::string& name);
    void register_main(const std::string& name, OpenFile* file) { mains_[name] = file; }
    void forget_main(const std::string& name) { mains_.erase(name); }
    OpenFile* main_of(const std::string& name) const;
    void tell(StoreMessage m) { told_.push_back(std::move(m)); }
    void set_moved() { moved_ = true; }
    // A journal checked under the exclusive lock, waiting for SQLite to
    // play it back (taken once, when SQLite opens it).
    struct Checked {
        std::string bytes;
        store_files::Identity identity;
    };
    void keep_checked(const std::string& name, Checked checked) { checked_[name] = std::move(checked); }
    bool has_checked(const std::string& name) const { return checked_.count(name) > 0; }
    std::optional<Checked> take_checked(const std::string& name) { return take(checked_, name); }
    // The journals this folder's connections made or played back: the
    // only ones they delete.
    void own_journal(const std::string& name, store_files::Identity file) { own_journals_[name] = file; }
    std::optional<store_files::Identity> take_own_journal(const std::string& name) { return take(own_journals_, name); }
    // A save's journal, closed by SQLite and not yet deleted: emptied
    // through its own handle before its name goes, so that if someone
    // moved it away meanwhile, it cannot come back to undo the save.
    void journal_closed(const std::string& name, store_files::File file) { closed_[name] = std::move(file); }
    std::optional<store_files::File> take_closed(const std::string& name) { return take(closed_, name); }

private:
    template <typename T>
    static std::optional<T> take(std::map<std::string, T>& from, const std::string& name) {
        const auto it = from.find(name);
        if (it == from.end()) return std::nullopt;
        std::optional<T> out(std::move(it->second));
        from.erase(it);
        return out;
    }

    const store_files::Folder& folder_;
    int id_;
    std::map<std::string, store_files::File> handed_;
    std::map<std::string, OpenFile*> mains_;
    std::map<std::string, Checked> checked_;
    std::map<std::string, store_files::Identity> own_journals_;
    std::map<std::string, store_files::File> closed_;
    std::vector<StoreMessage> told_;
    bool moved_ = false;
};

// The VFS's name for sqlite3_open_v2; registered on first use.
const char* store_vfs();

// The file a connection opened through store_vfs() works on (its main
// database), for a look at its header while SQLite holds its lock.
const store_files::File* store_file_of(sqlite3* db);
