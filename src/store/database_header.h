#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "store/store_message.h"

// The first 100 bytes of an SQLite database file, read as the score store
// reads them: enough to refuse a file that is no database of ours before
// SQLite acts on it, and what the journal check needs to know.
struct DatabaseHeader {
    static constexpr std::size_t size = 100;

    std::uint32_t page_size = 0;
    std::uint8_t reserved = 0;         // bytes kept at the end of each page
    std::uint32_t change_counter = 0;
    std::uint32_t page_count = 0;      // as the header gives it
    bool page_count_valid = false;     // SQLite trusts the count only then
    std::uint32_t text_encoding = 0;   // 1 UTF-8, 2 UTF-16le, 3 UTF-16be
    bool write_ahead_log = false;
    std::uint32_t user_version = 0;
    std::uint32_t application_id = 0;
};

// What is wrong with a file, in the player's words; nothing when it is sound.
struct HeaderVerdict {
    std::optional<DatabaseHeader> header;   // when the bytes are a database header
    std::optional<Why> damage;              // none when nothing is wrong
};

// The header's bytes (fewer when the file is shorter) and the file's length.
// A rollback journal beside the file means a save was interrupted: until it
// is rolled back, the file's length may not match its header.
HeaderVerdict check_database_header(std::span<const unsigned char> bytes, std::uint64_t file_size, bool journal_beside);

// Big-endian numbers as SQLite keeps them in its files.
inline std::uint32_t read_be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}
