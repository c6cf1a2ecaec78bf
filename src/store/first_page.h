#pragma once
#include <cstdint>
#include <functional>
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

// The schema rows named `name` (any letter case, UTF-8 files only), found
// by walking the schema's pages by hand, so that a schema of many entries
// (a hundred thousand views) is not parsed whole, as SQLite would before
// it answers anything. `read_page` reads page n (from 1) whole; `budget`
// is how many pages may be read. Nothing when the walk cannot tell (a page
// that does not parse, a loop, the budget spent, a row going on to
// overflow pages): then SQLite is asked.
std::optional<std::vector<SchemaRow>> schema_rows_named(
    const std::function<bool(std::uint32_t n, std::vector<unsigned char>& page)>& read_page, std::uint32_t page_size,
    std::uint32_t usable, const std::string& name, std::uint32_t budget);

// A first page of `page_size` bytes: `header` (the first 100 bytes) kept,
// and a schema of the one row given, its text in the file's encoding
// (1 UTF-8, 2 UTF-16le, 3 UTF-16be).
std::vector<unsigned char> first_page_with(std::span<const unsigned char> header, std::uint32_t page_size,
                                           const SchemaRow& row, std::uint32_t encoding);
