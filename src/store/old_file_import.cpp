#include "store/old_file_import.h"

#include "store/old_score_file.h"

namespace files = store_files;

namespace {

// The old store's file name for the application "Snake".
constexpr const char* old_app = "snake";

// Puts a file that is not read aside, and tells why.
void not_read(StoreCall& call, const files::Folder& folder, StoreMessage m, const char* what) {
    m.path = folder.path_of(StoreNames::old_file);
    const files::Moved moved = files::move_aside(folder, StoreNames::old_file, {what, ".ini"});
    if (moved.error == 0) m.aside = moved.name;
    call.tell(std::move(m));
}

// Puts the old file's entries into the store, inside a write transaction;
// what the store holds already is newer than the old file.
int carry(StoreSession& s, const std::vector<OldFileImport::Entry>& entries) {
    s.statement.reset();
    SqliteStatement ins(s.db, carry_sql);
    const StoredName app = name_key(old_app);
    int rc = ins.prepared();
    for (const auto& e : entries) {
        const StoredName value = stored_value(e.value);
        if (rc == SQLITE_OK) rc = ins.bind(1, app.bytes, app.text);
        if (rc == SQLITE_OK) rc = ins.bind(2, e.section.bytes, e.section.text);
        if (rc == SQLITE_OK) rc = ins.bind(3, e.key.bytes, e.key.text);
        if (rc == SQLITE_OK) rc = ins.bind(4, value.bytes, value.text);
        if (rc == SQLITE_OK && (rc = ins.step()) == SQLITE_DONE) rc = ins.reset();
        if (rc != SQLITE_OK) break;
    }
    return rc == SQLITE_OK ? s.db.exec("COMMIT") : rc;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\xef\xbb\xbf") == std::string::npos; }

}   // namespace

void OldFileImport::read(StoreCall& call) {
    state_ = State::done;
    const files::Folder* folder = call.folder(false);
    if (!folder) return;
    // Only a regular file of the folder's own: a link or a named pipe in its
    // place is no older score file, and is left alone.
    const files::Opened o = folder->open_file(StoreNames::old_file, files::Access::read);
    if (!o.file) return;
    const files::Bytes bytes = files::read_capped(*o.file, call.limits().old_file_bytes);
    if (bytes.error != 0) return;
    StoreMessage m;
    if (bytes.over_cap) {
        // Never parsed: the real ones are a few KB.
        m.kind = StoreMessage::Kind::old_file_too_large;
        not_read(call, *folder, std::move(m), "too-large");
        return;
    }
    const std::optional<std::string> text = old_file_text(bytes.bytes);
    std::vector<OldSetting> found;
    if (text) found = read_old_score_file(*text);
    if (!text || (found.empty() && !blank(*text))) {
        m.kind = StoreMessage::Kind::old_file_unreadable;
        m.why = Why{text ? Why::Cause::no_old_entries : Why::Cause::not_text};
        not_read(call, *folder, std::move(m), "not-imported");
        return;
    }
    // A name or value longer than the store keeps is no score: no save of
    // the game could have written it, and SQLite would take its row for
    // damage. It stays in the old file, which is kept.
    for (OldSetting& e : found) {
        if (too_long(e.section) || too_long(e.key) || too_long(e.value)) continue;
        entries_.push_back({name_key(e.section), name_key(e.key), std::move(e.value)});
    }
    state_ = State::pending;
}

void OldFileImport::run(StoreCall& call, bool writing, const Writer& write) {
    if (state_ == State::unknown) read(call);
    if (state_ != State::pending || (!writing && tried_on_a_look_up_)) return;
    tried_on_a_look_up_ = tried_on_a_look_up_ || !writing;
    try {
        write([&](StoreSession& s) { return carry(s, entries_); });
    } catch (const StoreFailure&) {
        // Where nothing can be written, the old file's entries still answer.
        if (writing) throw;
        return;
    }
    state_ = State::done;
    entries_.clear();
    // Saying it was imported, and keeping it for the player.
    if (const files::Folder* folder = call.folder(false))
        files::move_aside(*folder, StoreNames::old_file, {"imported", ".ini"});
}

std::optional<std::string> OldFileImport::value(const std::string& app, const std::string& section,
                                                const std::string& key) const {
    if (state_ != State::pending || !(name_key(app) == name_key(old_app))) return std::nullopt;
    const StoredName want_section = name_key(section), want_key = name_key(key);
    for (const Entry& e : entries_)
        if (e.section == want_section && e.key == want_key) return e.value;
    return std::nullopt;
}
