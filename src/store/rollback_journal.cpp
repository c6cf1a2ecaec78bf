#include "store/rollback_journal.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char journal_magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t header_bytes = 28;
constexpr std::uint32_t pending_byte = 0x40000000;   // SQLite's lock bytes live on this page

bool power_of_two(std::uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

JournalVerdict not_ours(std::string why) { return {JournalVerdict::Kind::not_ours, std::move(why)}; }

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

// The first page of the database as it was, where a journal holds it.
struct PageOne {
    bool seen = false;
    std::uint32_t count = 0;   // the page count its header gives
};

// Checks the records of one segment; empty text when they are what SQLite
// writes: pages of the database as it was, each whole.
std::string check_records(std::span<const unsigned char> journal, std::uint64_t at, const SegmentHeader& h,
                          PageOne& page_one) {
    const std::uint64_t record = std::uint64_t(h.page_size) + 8;
    if (at + h.records * record > journal.size()) return "it lost its end";
    const std::uint32_t lock_page = pending_byte / h.page_size + 1;
    for (std::uint32_t r = 0; r < h.records; ++r, at += record) {
        const unsigned char* p = journal.data() + at;
        const std::uint32_t page = read_be32(p);
        if (page == 0 || page > h.initial_pages || page == lock_page) return "it holds pages the file never had";
        if (read_be32(p + 4 + h.page_size) != record_checksum(h.nonce, p + 4, h.page_size))
            return "a page in it is damaged";
        if (page == 1) {
            const unsigned char* first = p + 4;
            const bool count_valid = std::memcmp(first + 24, first + 92, 4) == 0;
            page_one = {true, count_valid ? read_be32(first + 28) : h.initial_pages};
        }
    }
    return {};
}

// What the first header says; empty text when it could be SQLite's for
// this file.
std::string check_first_header(const SegmentHeader& first, const DatabaseHeader* database) {
    const bool page_fits = power_of_two(first.page_size) && first.page_size >= 512 && first.page_size <= 65536 &&
                           (!database || first.page_size == database->page_size);
    const bool sector_fits = power_of_two(first.sector_size) && first.sector_size >= 512 && first.sector_size <= 65536;
    if (!page_fits || !sector_fits) return "it is not a journal of this file";
    return {};
}

// Rolling back cuts the file to its length when the save began. A save
// journals the first page before it changes anything, so a journal
// without pages can only belong to a save into an empty file.
std::string check_length(const SegmentHeader& first, const DatabaseHeader* database) {
    if (first.records == 0xffffffff) return "it is not a journal this game writes";
    if (first.records == 0 && !(first.initial_pages == 0 && (!database || database->change_counter <= 1)))
        return "it would cut the file short";
    return {};
}

// Every marked segment, from the start: SQLite stops where no header is
// marked.
std::string check_segments(std::span<const unsigned char> journal, const SegmentHeader& first, PageOne& page_one) {
    std::uint64_t at = 0;
    for (bool first_segment = true; at + header_bytes <= journal.size(); first_segment = false) {
        const unsigned char* p = journal.data() + at;
        if (std::memcmp(p, journal_magic, 8) != 0) break;
        SegmentHeader h = header_at(p);
        if (!first_segment && (h.records == 0xffffffff || h.page_size != first.page_size))
            return "it is not a journal this game writes";
        h.initial_pages = first.initial_pages;   // SQLite takes the length from the first header only
        std::string why = check_records(journal, at + first.sector_size, h, page_one);
        if (!why.empty()) return why;
        const std::uint64_t end = at + first.sector_size + std::uint64_t(h.records) * (first.page_size + 8);
        at = (end + first.sector_size - 1) / first.sector_size * first.sector_size;
    }
    return {};
}

}   // namespace

JournalVerdict check_rollback_journal(std::span<const unsigned char> journal, const DatabaseHeader* database) {
    if (journal.empty()) return {};
    if (journal.size() > largest_journal) return not_ours("it is far larger than any journal of a save");
    // A journal that ends in its own mark names another file, which SQLite
    // would delete once the journal is rolled back. This store never saves
    // across several files, so it never writes one.
    if (journal.size() >= 8 && std::memcmp(journal.data() + journal.size() - 8, journal_magic, 8) == 0)
        return not_ours("it names another file for deletion");
    if (journal.size() < header_bytes) return not_ours("it is not a journal");

    const SegmentHeader first = header_at(journal.data());
    if (std::string why = check_first_header(first, database); !why.empty()) return not_ours(std::move(why));
    // SQLite writes the header's mark last, once the pages are on the disk:
    // without it, SQLite passes the journal over.
    static constexpr unsigned char unmarked[12] = {};
    if (std::memcmp(journal.data(), unmarked, sizeof unmarked) == 0) return {};
    if (std::memcmp(journal.data(), journal_magic, 8) != 0) return not_ours("it is not a journal");
    if (std::string why = check_length(first, database); !why.empty()) return not_ours(std::move(why));

    PageOne page_one;
    if (std::string why = check_segments(journal, first, page_one); !why.empty()) return not_ours(std::move(why));
    // The first page as it was tells how long the file was, and so does the
    // file's header while the save has not rewritten it: rolling back must
    // cut the file to exactly that length.
    const bool length_agrees =
        page_one.seen ? page_one.count == first.initial_pages
                      : database && database->page_count_valid && database->page_count == first.initial_pages;
    if (first.initial_pages > 0 && !length_agrees) return not_ours("it would cut the file short");
    return {JournalVerdict::Kind::rollback, {}};
}
