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
    // play it back; and the journals this folder's connections made or
    // played, the only ones they delete.
    struct Checked {
        std::string bytes;
        store_files::Identity identity;
    };
    std::map<std::string, Checked> checked;
    std::map<std::string, store_files::Identity> own_journals;
    // A save's journal, closed by SQLite and not yet deleted: emptied
    // through its own handle before its name goes, so that if someone
    // moved it away meanwhile, it cannot come back to undo the save.
    std::map<std::string, store_files::File> closed_journals;

private:
    const store_files::Folder& folder_;
    int id_;
    std::map<std::string, store_files::File> handed_;
    std::map<std::string, OpenFile*> mains_;
    std::vector<StoreMessage> told_;
    bool moved_ = false;
};

// The VFS's name for sqlite3_open_v2; registered on first use.
const char* store_vfs();

// The file a connection opened through store_vfs() works on (its main
// database), for a look at its header while SQLite holds its lock.
const store_files::File* store_file_of(sqlite3* db);
