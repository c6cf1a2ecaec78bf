/*
 * Reads and builds SQLite table b-tree pages that hold the schema. Reader decodes varints, column
 * reads one value by its serial type, and row_of checks a record has exactly the five schema
 * columns. schema_on_first_page parses page 1 only when it is a lone leaf; schema_rows_named walks
 * the whole schema tree through a page-reading callback, keeping rows whose name matches in ASCII
 * case; first_page_with writes a fresh page 1 holding one schema row. Any parse failure gives
 * nullopt, never a partial list.
 */
#include "store/first_page.h"

#include <algorithm>
#include <cctype>
#include <QString>
#include <set>

#include "store/database_header.h"

namespace {

// The file header that fills page 1's first 100 bytes, before its b-tree header.
constexpr std::size_t header_size = 100;
constexpr unsigned char table_leaf = 0x0d;

// SQLite's variable-length integer: up to nine bytes, big-endian, seven
// bits a byte but the ninth, which gives all eight.
struct Reader {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
    bool ok = true;

    // Seven bits a byte while the high bit is set: bytes 0x81 0x00 give 1, then 1 << 7 | 0 = 128.
    // Running past the end clears ok and returns 0, which callers must check.
    std::uint64_t varint() {
        std::uint64_t v = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= bytes.size()) {
                ok = false;
                return 0;
            }
            const unsigned char b = bytes[at++];
            if (i == 8) return v << 8 | b;
            v = v << 7 | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        return v;
    }
};

std::uint16_t be16(const unsigned char* p) { return std::uint16_t(p[0] << 8 | p[1]); }

// The bytes of a text or integer column of a record, by its serial type.
bool column(std::span<const unsigned char> body, std::size_t& at, std::uint64_t type, std::string& text,
            std::int64_t& number) {
    // Text types are odd and at least 13, with length (type - 13) / 2: type 23 is 5 bytes. The
    // bytes are copied as they stand, in whatever encoding the file uses.
    if (type >= 13 && type % 2 == 1) {
        const std::uint64_t n = (type - 13) / 2;
        if (at + n > body.size()) return false;
        text.assign(reinterpret_cast<const char*>(body.data() + at), std::size_t(n));
        at += std::size_t(n);
        return true;
    }
    // Byte widths for integer types 1..6; the first place is never used.
    static constexpr int widths[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const int w = widths[type];
        if (at + std::size_t(w) > body.size()) return false;
        // Starting from -1 when the top bit is set sign-extends: a single byte 0xff gives -1.
        std::int64_t v = (body[at] & 0x80) ? -1 : 0;
        for (int i = 0; i < w; ++i) v = std::int64_t(std::uint64_t(v) << 8 | body[at + std::size_t(i)]);
        at += std::size_t(w);
        number = v;
        return true;
    }
    // Types 8 and 9 are the constants 0 and 1 and take no bytes.
    if (type == 8 || type == 9) {
        number = std::int64_t(type - 8);
        return true;
    }
    return type == 0;   // NULL; blobs and reals have no place in a schema row
}

std::optional<SchemaRow> row_of(std::span<const unsigned char> payload) {
    Reader r{payload};
    // The header's length counts from the payload's start, its own varint included, so it cannot
    // end before that varint does.
    const std::uint64_t header_end = r.varint();
    if (!r.ok || header_end > payload.size() || header_end < r.at) return std::nullopt;
    std::uint64_t types[5];
    for (auto& t : types) {
        t = r.varint();
        if (!r.ok || r.at > header_end) return std::nullopt;
    }
    if (r.at != header_end) return std::nullopt;   // more than five columns
    SchemaRow row;
    std::size_t at = std::size_t(header_end);
    std::int64_t ignored = 0;
    std::string unused;
    // Only the fourth column's number is kept, as the root page; a text in that place goes to a
    // discarded string.
    const bool ok = column(payload, at, types[0], row.type, ignored) &&
                    column(payload, at, types[1], row.name, ignored) &&
                    column(payload, at, types[2], row.table, ignored) &&
                    column(payload, at, types[3], unused, row.root) && column(payload, at, types[4], row.sql, ignored);
    // Leftover bytes after the fifth column mean the record is not a schema row.
    if (!ok || at != payload.size()) return std::nullopt;
    return row;
}

// Writes at most eight bytes of seven bits, high byte first: 300 gives 0x82 then 0x2c. The lengths
// passed here stay well inside that.
void put_varint(std::vector<unsigned char>& out, std::uint64_t v) {
    unsigned char bytes[9];
    int n = 0;
    do {
        bytes[n++] = static_cast<unsigned char>(v & 0x7f);
        v >>= 7;
    } while (v != 0 && n < 8);
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(bytes[i] | (i > 0 ? 0x80 : 0)));
}

// Encodings 0 and 1 keep UTF-8; 2 writes each UTF-16 unit low byte first, any other value high
// byte first. Characters outside the BMP become two units.
std::string encoded(const std::string& utf8, std::uint32_t encoding) {
    if (encoding <= 1) return utf8;
    const std::u16string units = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU16String();
    std::string out;
    for (const char16_t u : units) {
        const char hi = char(u >> 8), lo = char(u & 0xff);
        if (encoding == 2) out.append({lo, hi});
        else out.append({hi, lo});
    }
    return out;
}

}   // namespace

std::optional<std::vector<SchemaRow>> schema_on_first_page(std::span<const unsigned char> page) {
    // A page smaller than 512 bytes or without room for a leaf header is refused.
    if (page.size() < header_size + 8 || page.size() < 512) return std::nullopt;
    const unsigned char* b = page.data() + header_size;
    if (b[0] != table_leaf) return std::nullopt;   // an interior page: the schema goes on elsewhere
    // Byte 20 of the file header is the count of reserved bytes at each page's end; cells must lie
    // before them.
    const std::size_t usable = page.size() - page[20];
    const std::size_t cells = be16(b + 3);
    // A payload beyond usable - 35 spills onto overflow pages, which this does not follow, so such
    // a schema is refused.
    const std::size_t largest_local = usable - 35;
    // The cell pointer array after the 8-byte leaf header must fit in the usable area.
    if (header_size + 8 + 2 * cells > usable) return std::nullopt;
    std::vector<SchemaRow> rows;
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t at = be16(b + 8 + 2 * c);
        // A cell must start past the pointer array and inside the usable area.
        if (at < header_size + 8 + 2 * cells || at >= usable) return std::nullopt;
        // Limited to the usable bytes, so a varint cannot run into the reserved ones.
        Reader r{page.first(usable), at};
        const std::uint64_t payload = r.varint();
        r.varint();   // the row's id
        if (!r.ok || payload > largest_local || r.at + payload > usable) return std::nullopt;
        auto row = row_of(page.subspan(r.at, std::size_t(payload)));
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

namespace {

std::uint32_t be32_at(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Only ASCII letters fold; other bytes must match exactly.
bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A walk over the schema's tree, page by page.
struct SchemaWalk {
    std::size_t usable;
    // Held by reference: the walk must not outlive the name it was given.
    const std::string& name;
    // A stack of pages still to read, starting at the root, page 1.
    std::vector<std::uint32_t> to_visit{1};
    std::vector<SchemaRow> rows;

    // A leaf's row at `at`, kept when it has the name asked for.
    bool leaf_row(std::span<const unsigned char> page, std::size_t at) {
        Reader r{page.first(usable), at};
        const std::uint64_t payload = r.varint();
        r.varint();                                                                    // the row's id
        if (!r.ok || payload > usable - 35 || r.at + payload > usable) return false;   // on overflow pages
        auto row = row_of(page.subspan(r.at, std::size_t(payload)));
        if (!row) return false;
        if (same_name(row->name, name)) rows.push_back(std::move(*row));
        return true;
    }

    // Page n: the pages below it (an interior page), or its rows (a leaf).
    // False when it does not parse.
    bool page(std::span<const unsigned char> bytes, std::uint32_t n) {
        constexpr unsigned char table_interior = 0x05;
        // Cell offsets stay relative to the page's start even on page 1; only the b-tree header
        // moves.
        const std::size_t top = n == 1 ? header_size : 0;   // the first page begins with the file's header
        const unsigned char* b = bytes.data() + top;
        const bool interior = b[0] == table_interior;
        if (!interior && b[0] != table_leaf) return false;
        // An interior header is 12 bytes, its right-most child at offset 8; a leaf's is 8.
        const std::size_t head = interior ? 12 : 8, cells = be16(b + 3);
        if (top + head + 2 * cells > usable) return false;
        // Children are pushed and popped from the back, so rows come out in visit order, not key
        // order.
        if (interior) to_visit.push_back(be32_at(b + 8));
        for (std::size_t c = 0; c < cells; ++c) {
            const std::size_t at = be16(b + head + 2 * c);
            // Four bytes suffice for an interior cell's child number; leaf cells are bounded
            // further in leaf_row.
            if (at < top + head + 2 * cells || at + 4 > usable) return false;
            if (interior) to_visit.push_back(be32_at(bytes.data() + at));
            else if (!leaf_row(bytes, at)) return false;
        }
        return true;
    }
};

}   // namespace

std::optional<std::vector<SchemaRow>> schema_rows_named(
    const std::function<bool(std::uint32_t n, std::vector<unsigned char>& page)>& read_page, std::uint32_t page_size,
    std::uint32_t usable, const std::string& name, std::uint32_t budget) {
    // A usable size below 480 or above the page size is refused before any page is read.
    if (usable < 480 || usable > page_size) return std::nullopt;
    SchemaWalk walk{usable, name, {1}, {}};
    std::set<std::uint32_t> seen;
    std::vector<unsigned char> page;
    while (!walk.to_visit.empty()) {
        const std::uint32_t n = walk.to_visit.back();
        walk.to_visit.pop_back();
        // Page 0 never exists; a page reached twice, such as a child pointing back to page 1, is a
        // loop. Budget 3 lets three pages be read and fails on the fourth.
        if (n == 0 || budget-- == 0 || !seen.insert(n).second) return std::nullopt;   // a loop, or too many
        // Every page must come back exactly page_size long, since offsets are checked only against
        // usable.
        if (!read_page(n, page) || page.size() != page_size || !walk.page(page, n)) return std::nullopt;
    }
    return std::move(walk.rows);
}

std::vector<unsigned char> first_page_with(std::span<const unsigned char> header, std::uint32_t page_size,
                                           const SchemaRow& row, std::uint32_t encoding) {
    std::vector<unsigned char> page(page_size, 0);
    // Up to 100 header bytes are copied; everything else starts as zero.
    std::copy(header.begin(), header.begin() + std::ptrdiff_t(std::min(header.size(), header_size)), page.begin());
    // A format SQLite reads tables of; the file's own encoding.
    if (page[44] < 1 || page[44] > 4) page[44] = 4;
    // Bytes 56..59 hold the text encoding big-endian; 0 is written as 1, so the page states UTF-8
    // outright.
    page[56] = page[57] = page[58] = 0;
    page[59] = static_cast<unsigned char>(encoding == 0 ? 1 : encoding);
    const std::size_t usable = page_size - page[20];   // the bytes each page keeps for itself stay as they are

    // The record: type, name, table, root page, SQL.
    const std::string texts[] = {encoded(row.type, encoding), encoded(row.name, encoding), encoded(row.table, encoding),
                                 encoded(row.sql, encoding)};
    std::vector<unsigned char> types;
    // A text of n bytes has serial type 13 + 2n: a 6-byte name gives 25.
    for (int i = 0; i < 3; ++i) put_varint(types, 13 + 2 * texts[i].size());
    put_varint(types, 6);   // the root page as an eight-byte integer
    put_varint(types, 13 + 2 * texts[3].size());
    std::vector<unsigned char> record;
    // The header length counts its own byte too, hence the + 1.
    put_varint(record, types.size() + 1);   // fits in one byte for these few columns
    record.insert(record.end(), types.begin(), types.end());
    for (int i = 0; i < 3; ++i) record.insert(record.end(), texts[i].begin(), texts[i].end());
    // Eight bytes, high first, to match serial type 6 above.
    for (int shift = 56; shift >= 0; shift -= 8) record.push_back(static_cast<unsigned char>(row.root >> shift));
    record.insert(record.end(), texts[3].begin(), texts[3].end());

    std::vector<unsigned char> cell;
    put_varint(cell, record.size());
    put_varint(cell, 1);   // row id
    cell.insert(cell.end(), record.begin(), record.end());
    // The only cell sits at the very end of the usable area, where cell content grows down from.
    const std::size_t at = usable - cell.size();
    std::copy(cell.begin(), cell.end(), page.begin() + std::ptrdiff_t(at));

    unsigned char* b = page.data() + header_size;
    // Bytes 3..4 hold the cell count, 5..6 where cell content starts, 8..9 the one cell pointer;
    // the freeblock and fragment fields stay zero from the fill.
    b[0] = table_leaf;
    b[3] = 0;
    b[4] = 1;   // one cell
    b[5] = static_cast<unsigned char>(at >> 8);
    b[6] = static_cast<unsigned char>(at & 0xff);
    b[8] = static_cast<unsigned char>(at >> 8);
    b[9] = static_cast<unsigned char>(at & 0xff);
    return page;
}
