#include "store/store_replacement.h"

#include "store/store_errors.h"
#include "store/store_opening.h"
#include "store/store_salvage.h"

namespace {

// What the carrying leaves for the rest of the call: committing the new
// store, and the look-up or save itself.
constexpr auto reserve = std::chrono::milliseconds(400);

std::string count_of(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string notice_for(const std::string& why, const SalvageReport& report, const std::string& aside) {
    const std::string damaged = "The score file was damaged (" + why + ")";
    if (report.rows == 0) return damaged + ", and no score could be read from it. It was put aside as:\n\n" + aside;
    const std::string carried =
        count_of(report.entries, "score was", "scores were") + " carried over to a new score file";
    if (report.complete) {
        return damaged + ". Every score in it could be read: " + carried + ". The damaged file was put aside as:\n\n" +
               aside;
    }
    const std::string rest = report.timed_out ? "could not be read in the time a save may take" : "could not be read";
    return damaged + ". " + carried + "; others in it " + rest +
           ", and are still in the damaged file, put aside as:\n\n" + aside;
}

// The files a replacement deals with.
struct Replacement {
    std::string temp;     // the new store, under its own name
    std::string source;   // the damaged file, as it is read
    std::string file;     // the store's own name
};

// The new store under its own name, with every entry that can be read from
// the damaged file; committed, so on the disk. Throws what went wrong.
SalvageReport build_replacement(const Replacement& r, StoreCall& call) {
    const auto& [temp, source, file] = r;
    SqliteDb db;
    int rc = db.open(temp, SQLITE_OPEN_READWRITE, call.bounds());
    if (rc == SQLITE_OK) rc = set_up_connection(db);
    if (rc == SQLITE_OK) rc = db.exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = db.exec((std::string(table_sql) + "; PRAGMA user_version=" + std::to_string(current_keys)).c_str());
    }
    if (rc != SQLITE_OK) throw failure(db, rc, file, true);
    const SalvageReport report = carry_rows(source, db, call.deadline().earlier(reserve));
    rc = report.target_failure;
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) {
        const StoreError error = failure(db, rc, file, true);
        db.exec("ROLLBACK");
        throw error;
    }
    return report;
}

[[noreturn]] void not_replaced(const std::string& file, const std::string& why, const std::string& reason) {
    throw StoreError("The score file " + file + " is damaged (" + why + "), and it could not be replaced: " + reason +
                     " Nothing was moved: its entries are still in it.");
}

}   // namespace

bool replace_damaged(const StorePlace& place, const std::string& why, const store_files::Identity& identity,
                     StoreCall& call) {
    namespace files = store_files;
    const std::string file = place.file();
    const std::string base = files::companion_base(file);
    const std::string aside = files::free_name(place.folder, {"damaged", ".db"});
    // The damaged file gets its second name first, so that it always has
    // one; where the file system has no second names, it is read where it is.
    const bool named_aside = !files::add_name(file, aside);
    if (named_aside && !(files::look(aside).identity == identity)) {
        files::remove_own(aside);   // only the name just made
        return false;
    }
    const std::string temp = files::free_name(place.folder, {"new", ".db"});
    if (const auto failed = files::create_new(temp)) {
        if (named_aside) files::remove_own(aside);
        not_replaced(file, why, "a new file could not be made beside it: " + *failed + ".");
    }
    SalvageReport report;
    try {
        report = build_replacement({temp, named_aside ? aside : file, file}, call);
    } catch (const StoreError& e) {
        files::remove_own(temp);
        files::remove_own(temp + "-journal");
        if (named_aside) files::remove_own(aside);
        not_replaced(file, why, e.what());
    }
    // The damaged file's journal belongs to it, not to the new store (a file
    // that a link leads to keeps its own).
    if (base == file && files::look(file + "-journal").exists) {
        files::move(file + "-journal", aside.substr(0, aside.size() - 3) + ".journal");
    }
    std::optional<std::string> failed;
    if (named_aside) {
        failed = files::look(file).identity == identity ? files::swap(temp, file) : std::optional<std::string>("");
        if (!failed) files::remove_own(temp);   // now only a second name of the damaged file
    } else {
        failed = files::move(file, aside);
        if (!failed && (failed = files::move(temp, file)) && files::move(aside, file)) {
            files::remove_own(temp);
            throw StoreError("The score file " + file + " is damaged (" + why +
                             "), and it could not be replaced: " + *failed + ". It is now at:\n\n" + aside);
        }
    }
    if (failed) {
        files::remove_own(temp);
        if (named_aside) files::remove_own(aside);
        if (failed->empty()) return false;
        not_replaced(file, why, "the new one could not take its place: " + *failed + ".");
    }
    files::sync_folder(place.folder);
    call.tell(notice_for(why, report, aside));
    return true;
}
