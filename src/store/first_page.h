#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The first page of an SQLite database: its 100-byte header, then the root
// of the table that lists the file's tables, views and indexes (its schema).
// The store reads it where SQLite would act on it unseen (a journal's copy
// of the page), and writes one for the salvage, which reads a damaged file
// through a schema of its own.

struct SchemaRow {
    std::string type, name, table, sql;   // text as stored (UTF-8 in the store's files)
    std::int64_t root = 0;                // the first page of the table or index
};

// The schema rows a first page holds, when all of them are on it (as in
// every store of this game); nothing when they go on to other pages or the
// page does not parse.
std::optional<std::vector<SchemaRow>> schema_on_first_page(std::span<const unsigned char> page);

// A first page of `page_size` bytes: `header` (the first 100 bytes) kept,
// and a schema of the one row given, its text in the file's encoding
// (1 UTF-8, 2 UTF-16le, 3 UTF-16be).
std::vector<unsigned char> first_page_with(std::span<const unsigned char> header, std::uint32_t page_size,
                                           const SchemaRow& row, std::uint32_t encoding);
