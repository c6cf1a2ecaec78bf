#include "store/rollback_journal.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/first_page.h"
#include "store/lock_bytes.h"
#include "store/store_schema.h"

namespace {

using Cause = Why::Cause;

constexpr unsigned char journal_magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t header_bytes = 28;

bool power_of_two(std::uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

JournalVerdict not_ours(Cause why) { return {JournalVerdict::Kind::not_ours, Why{why}}; }
JournalVerdict not_ours(Why why) { return {JournalVerdict::Kind::not_ours, std::move(why)}; }

// The fields every header of a journal repeats.
struct SegmentHeader {
    std::uint32_t records, nonce, initial_pages, sector_size, page_size;
};

SegmentHeader header_at(const unsigned char* p) {
    return {read_be32(p + 8), read_be32(p + 12), read_be32(p + 16), read_be32(p + 20), read_be32(p + 24)};
}

// SQLite's checksum of a journal record: the nonce plus every 200th byte
// of the page, from the end.
std::uint32_t record_checksum(std::uint32_t nonce, const unsigned char* page, std::uint32_t page_size) {
    std::uint32_t sum = nonce;
    for (std::int64_t i = std::int64_t(page_size) - 200; i > 0; i -= 200) sum += page[i];
    return sum;
}

// What the records say, gathered on the way: where each is, and the change
// counter the file had when the save began (from its first page).
struct Records {
    std::vector<std::uint64_t> at;   // where each record's page number is
    std::optional<std::uint32_t> counter_before;
};

// Checks the records of one segment: pages of the database as it was, each
// whole; every first page among them must be one of this game's stores.
std::optional<Why> check_records(std::span<const unsigned char> journal, std::uint64_t at, const SegmentHeader& h,
                                 const JournaledFile& database, Records& seen) {
    const std::uint64_t record = std::uint64_t(h.page_size) + 8;
    if (at + h.records * record > journal.size()) return Why{Cause::lost_end};
    const std::uint32_t lock_page = std::uint32_t(lock_bytes::pending_byte / h.page_size) + 1;
    for (std::uint32_t r = 0; r < h.records; ++r, at += record) {
        const unsigned char* p = journal.data() + at;
        const std::uint32_t page = read_be32(p);
        if (page == 0 || page > h.initial_pages || page == lock_page) return Why{Cause::pages_never_had};
        if (read_be32(p + 4 + h.page_size) != record_checksum(h.nonce, p + 4, h.page_size))
            return Why{Cause::page_damaged};
        seen.at.push_back(at);
        if (page == 1) {
            seen.counter_before = read_be32(p + 4 + 24);
            if (auto why = first_page_problem({p + 4, h.page_size}, h.initial_pages)) return why;
            // The save it belongs to was the file's last: the file's change
            // counter is the page's, or one more where the save had begun
            // to write. A journal of an older save (one that ended, its
            // journal brought back) would undo every save since.
            const std::uint32_t before = read_be32(p + 4 + 24);
            const std::uint32_t now = database.header ? database.header->change_counter : 0;
            if (now != before && now != before + 1) return Why{Cause::older_than_file};
        }
    }
    return std::nullopt;
}

// What the first header says, against the file as it is now.
std::optional<Why> check_first_header(const SegmentHeader& first, const JournaledFile& database) {
    const DatabaseHeader* db = database.header ? &*database.header : nullptr;
    const bool page_fits = power_of_two(first.page_size) && first.page_size >= 512 && first.page_size <= 65536 &&
                           (!db || first.page_size == db->page_size);
    const bool sector_fits = power_of_two(first.sector_size) && first.sector_size >= 512 && first.sector_size <= 65536;
    if (!page_fits || !sector_fits) return Why{Cause::not_journal_of_file};
    return std::nullopt;
}

// Rolling back gives the file the length it had when the save began. A
// save only ever makes the file longer, so that length is never more than
// it has now; and a save journals the first page before it changes
// anything, so a journal without pages can only belong to a save into an
// empty file.
std::optional<Why> check_length(const SegmentHeader& first, const JournaledFile& database) {
    if (first.records == 0xffffffff) return Why{Cause::not_journal_we_write};
    if (std::uint64_t(first.initial_pages) * first.page_size > database.size) return Why{Cause::would_grow};
    const bool first_save = first.initial_pages == 0 && (!database.header || database.header->change_counter <= 1);
    if (first.records == 0 && !first_save) return Why{Cause::would_cut_short};
    return std::nullopt;
}

// Every marked segment, from the start: SQLite stops where no header is
// marked.
std::optional<Why> check_segments(std::span<const unsigned char> journal, const SegmentHeader& first,
                                  const JournaledFile& database, Records& seen) {
    std::uint64_t at = 0;
    for (bool first_segment = true; at + header_bytes <= journal.size(); first_segment = false) {
        const unsigned char* p = journal.data() + at;
        if (std::memcmp(p, journal_magic, 8) != 0) break;
        SegmentHeader h = header_at(p);
        if (!first_segment && (h.records == 0xffffffff || h.page_size != first.page_size))
            return Why{Cause::not_journal_we_write};
        h.initial_pages = first.initial_pages;   // SQLite takes the length from the first header only
        if (auto why = check_records(journal, at + first.sector_size, h, database, seen)) return why;
        const std::uint64_t end = at + first.sector_size + std::uint64_t(h.records) * (first.page_size + 8);
        at = (end + first.sector_size - 1) / first.sector_size * first.sector_size;
    }
    return std::nullopt;
}

// SQLite writes the first page of the file, its change counter one up,
// before or with any other page of a save. So while the file's counter is
// still the one the journal's first page had, the save wrote nothing yet:
// the file must still be, page for page and in length, what the journal
// says it was. A journal that says otherwise was made up; playing it back
// would cut the store short or put foreign pages in, with nobody told.
// (Only a power cut could leave a later page on the disk without the
// first; that journal is put aside too, and kept, and the store is then
// checked as any other.)
std::optional<Why> check_unwritten(std::span<const unsigned char> journal, const SegmentHeader& first,
                                   const JournaledFile& database, const Records& seen) {
    if (!seen.counter_before || !database.header || database.header->change_counter != *seen.counter_before)
        return std::nullopt;
    if (std::uint64_t(first.initial_pages) * first.page_size != database.size || !database.read)
        return Why{Cause::not_journal_of_file};
    std::vector<unsigned char> page(first.page_size);
    for (const std::uint64_t at : seen.at) {
        const unsigned char* p = journal.data() + at;
        const std::uint64_t offset = std::uint64_t(read_be32(p) - 1) * first.page_size;
        if (!database.read(page.data(), page.size(), offset) || std::memcmp(page.data(), p + 4, page.size()) != 0)
            return Why{Cause::not_journal_of_file};
    }
    return std::nullopt;
}

}   // namespace

std::optional<Why> first_page_problem(std::span<const unsigned char> page, std::uint32_t pages) {
    const HeaderVerdict v = check_database_header(page.first(std::min(page.size(), DatabaseHeader::size)),
                                                  std::uint64_t(pages) * page.size(), false);
    if (!v.header) return Why{Cause::first_page_not_ours};
    const DatabaseHeader& h = *v.header;
    if (h.write_ahead_log) return Why{Cause::first_page_log};
    if (h.text_encoding > 1) return Why{Cause::first_page_text};
    if (h.page_size != page.size() || !h.page_count_valid || h.page_count != pages)
        return Why{Cause::first_page_length};
    // No vacuuming, which would move pages about: the store never asks for it.
    const unsigned char* b = page.data();
    if (read_be32(b + 52) != 0 || read_be32(b + 64) != 0 || h.user_version > std::uint32_t(current_keys))
        return Why{Cause::first_page_not_ours};
    const auto rows = schema_on_first_page(page);
    if (!rows) return Why{Cause::first_page_not_ours};
    // Before the first save the file holds no table; after it, the one table
    // of the store, nothing else.
    if (rows->empty()) return std::nullopt;
    const SchemaRow& r = rows->front();
    const bool ours = rows->size() == 1 && r.type == "table" && r.name == "settings" && r.table == "settings" &&
                      r.sql == table_sql && r.root >= 2;
    if (!ours) return Why{Cause::first_page_not_ours};
    // The table's own pages would be cut off.
    if (r.root > std::int64_t(pages)) return Why{Cause::would_cut_short};
    return std::nullopt;
}

JournalVerdict check_rollback_journal(std::span<const unsigned char> journal, const JournaledFile& database) {
    if (journal.empty()) return {};
    if (journal.size() > largest_journal) return not_ours(Cause::journal_too_large);
    // A journal that ends in its own mark names another file, which SQLite
    // would delete once the journal is rolled back. This store never saves
    // across several files, so it never writes one.
    if (journal.size() >= 8 && std::memcmp(journal.data() + journal.size() - 8, journal_magic, 8) == 0)
        return not_ours(Cause::names_a_file);
    if (journal.size() < header_bytes) return not_ours(Cause::not_a_journal);

    const SegmentHeader first = header_at(journal.data());
    if (auto why = check_first_header(first, database)) return not_ours(std::move(*why));
    // SQLite writes the header's mark last, once the pages are on the disk:
    // without it, SQLite passes the journal over.
    static constexpr unsigned char unmarked[12] = {};
    if (std::memcmp(journal.data(), unmarked, sizeof unmarked) == 0) return {};
    if (std::memcmp(journal.data(), journal_magic, 8) != 0) return not_ours(Cause::not_a_journal);
    if (auto why = check_length(first, database)) return not_ours(std::move(*why));

    Records seen;
    if (auto why = check_segments(journal, first, database, seen)) return not_ours(std::move(*why));
    // Every save journals the first page (its change counter changes), and
    // that page is what gives the file its length back.
    if (first.initial_pages > 0 && !seen.counter_before) return not_ours(Cause::would_cut_short);
    if (auto why = check_unwritten(journal, first, database, seen)) return not_ours(std::move(*why));
    return {JournalVerdict::Kind::rollback, {}};
}
