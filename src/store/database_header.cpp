#include "store/database_header.h"

#include <cstring>

namespace {
constexpr unsigned char magic[] = "SQLite format 3";   // with its terminating zero: 16 bytes

bool power_of_two(std::uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }
}   // namespace

HeaderVerdict check_database_header(std::span<const unsigned char> bytes, std::uint64_t file_size,
                                    bool journal_beside) {
    HeaderVerdict v;
    if (file_size == 0) return v;   // an empty file is an empty database
    if (bytes.size() < DatabaseHeader::size || std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
        v.damage = Why{Why::Cause::not_a_database};
        return v;
    }
    const unsigned char* b = bytes.data();
    DatabaseHeader h;
    // Format versions: 1 rollback journal, 2 write-ahead log; a file of any
    // other version cannot be written by this SQLite.
    if (b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2) {
        v.damage = Why{Why::Cause::unknown_format};
        return v;
    }
    h.write_ahead_log = b[18] == 2 || b[19] == 2;
    h.page_size = b[16] == 0 && b[17] == 1 ? 65536u : (unsigned(b[16]) << 8 | b[17]);
    if (h.page_size < 512 || !power_of_two(h.page_size)) {
        v.damage = Why{Why::Cause::header_damaged};
        return v;
    }
    h.change_counter = read_be32(b + 24);
    h.page_count = read_be32(b + 28);
    h.page_count_valid = std::memcmp(b + 24, b + 92, 4) == 0 && h.page_count != 0;
    h.text_encoding = read_be32(b + 56);
    h.reserved = b[20];
    h.user_version = read_be32(b + 60);
    h.application_id = read_be32(b + 68);
    v.header = h;
    // The store writes UTF-8 text in rollback-journal mode; SQLite would
    // open a log beside any other kind.
    if (h.text_encoding > 1) {   // 0: not set yet, SQLite's default, UTF-8
        v.damage = Why{Why::Cause::text_not_utf8};
    } else if (h.write_ahead_log) {
        v.damage = Why{Why::Cause::write_ahead_log};
    } else if (!journal_beside && (file_size % h.page_size != 0 ||
                                   (h.page_count_valid && std::uint64_t(h.page_count) * h.page_size != file_size))) {
        // While an interrupted save's journal waits to be rolled back, the
        // length may differ; otherwise the file lost its end, or its header
        // no longer tells how long it is.
        v.damage = Why{std::uint64_t(h.page_count) * h.page_size > file_size || file_size % h.page_size != 0
                           ? Why::Cause::cut_short
                           : Why::Cause::length_mismatch};
    }
    return v;
}
