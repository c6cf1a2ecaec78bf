// The score store's checks of a database header and of a rollback journal
// beside it, on bytes made here: what SQLite would be given and what not.
// Journals are made as SQLite makes them, from the pages of a real store.
#include <cstring>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "store/case_fold.h"
#include "store/database_header.h"
#include "store/first_page.h"
#include "store/rollback_journal.h"
#include "store/store_schema.h"
#include "support/test_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes v big-endian into the four bytes starting at `at`, which must already exist in b; for
// example, 4096 (0x00001000) becomes 00 00 10 00.
void put_be32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Every page here is taken as 4096 bytes: in made headers, in journals and in the real store.
// Every offset below that adds page is computed from it.
constexpr std::uint32_t page = 4096;

// A store as the game makes it, of a few pages.
Bytes real_store() {
    // The lambda builds the store once per process, and each call returns a copy. Every test
    // therefore sees the same bytes without making the store again.
    static const Bytes made = [] {
        // The directory and the file in it go away when the lambda returns, after the bytes have
        // been read into memory.
        QTemporaryDir dir;
        const std::string file = dir.filePath("snake.db").toStdString();
        // Three hundred rows in one transaction spread the table over several pages. The journal
        // test requires at least four of them.
        std::string sql = std::string(table_sql) + "; PRAGMA user_version=1; BEGIN;";
        for (int i = 0; i < 300; ++i)
            sql += "INSERT INTO settings VALUES('snake', 'scores', 'player " + std::to_string(i) + "', '1');";
        run_sql(file, sql + "COMMIT;");
        const QByteArray bytes = file_bytes(dir.filePath("snake.db"));
        return Bytes(bytes.begin(), bytes.end());
    }();
    return made;
}

// Counts whole pages only: the integer division drops any trailing part of a page.
std::uint32_t pages_of(const Bytes& store) { return std::uint32_t(store.size() / page); }

// The first page of a store of `pages` pages, a header of its own.
Bytes first_page(std::uint32_t pages) {
    // Only the first 100 bytes are filled and the rest stays zero, so the page holds no schema.
    // The last check of schemaOnTheFirstPage relies on that.
    Bytes b(page, 0);
    std::memcpy(b.data(), "SQLite format 3", 16);
    // Offsets 16 and 17 hold the page size big-endian; 18 and 19 are the two format versions, 1
    // here. The wal cases set both to 2.
    b[16] = 0x10;
    b[17] = 0x00;   // 4096
    b[18] = b[19] = 1;
    put_be32(b, 24, 7);   // change counter
    // The page count at 28 is what header() sets against a file length of its own to test the
    // match.
    put_be32(b, 28, pages);
    put_be32(b, 56, 1);   // UTF-8
    // The value at 92 must equal the change counter at 24 for the count at 28 to be trusted. The
    // "count invalid" case sets it to 6, and the mismatched count is then not reported.
    put_be32(b, 92, 7);   // the page count is valid for change 7
    return b;
}

JournaledFile file_of(const Bytes& store) {
    // The header is read with the journal flag set, so a length that does not match would not be
    // reported as damage. The verdict's header and the file's length describe the file a journal
    // is checked against.
    return {check_database_header(store, store.size(), true).header, store.size()};
}

// Starts from the nonce and adds every 200th byte, counting back from 200 before the page's end.
// For 4096 that is bytes 3896, 3696 and so on down to 96, twenty samples. Byte page - 200 is the
// first of them, and the checksum case flips it.
std::uint32_t checksum(std::uint32_t nonce, const unsigned char* data) {
    std::uint32_t sum = nonce;
    for (int i = int(page) - 200; i > 0; i -= 200) sum += data[i];
    return sum;
}

// Written at a journal's start only when it is marked. The "super" case also appends it after the
// name.
const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// A journal as SQLite leaves it when a save into `store` (then `initial`
// pages long) is interrupted: its header, then the pages as they were.
// `first` stands for the first page as it was, where given.
Bytes journal(const Bytes& store, std::uint32_t initial, const std::vector<std::uint32_t>& pages, bool marked = true,
              const Bytes& first = {}) {
    // The header fills 512 bytes, the sector size written at 20. So the first record starts at
    // 512, its page at 516 and its checksum at 516 + page; the tests patch journals at these
    // offsets.
    Bytes j(512, 0);
    if (marked) {
        std::memcpy(j.data(), magic, 8);
        // Left unmarked, the first twelve bytes stay zero: no magic and no record count.
        put_be32(j, 8, std::uint32_t(pages.size()));
    }
    // Every record's checksum starts from this nonce. Cases that rewrite a journaled first page
    // recompute the checksum with 4711 too.
    put_be32(j, 12, 4711);
    // The page count the file had before the save: n for most cases, n - 1 for "grew", 0 for
    // "first save".
    put_be32(j, 16, initial);
    put_be32(j, 20, 512);
    put_be32(j, 24, page);
    for (const std::uint32_t p : pages) {
        // Each record is a four-byte page number, the page's bytes, and a four-byte checksum of
        // those bytes alone.
        Bytes record(page + 8, 0);
        put_be32(record, 0, p);
        // A page the store does not have is filled with the low byte of its number, as page n + 1
        // is in the "beyond" case.
        Bytes content(page, static_cast<unsigned char>(p));
        if (p == 1 && !first.empty()) content = first;
        else if (std::size_t(p) * page <= store.size()) content.assign(store.begin() + (p - 1) * page, store.begin() + p * page);
        std::memcpy(record.data() + 4, content.data(), page);
        put_be32(record, 4 + page, checksum(4711, content.data()));
        j.insert(j.end(), record.begin(), record.end());
    }
    return j;
}

// The store's first page, changed.
Bytes changed_first_page(const QString& change, const Bytes& store) {
    // Starts from the store's own first page. An empty change returns it unchanged, and the "grew"
    // and "sparse" cases then patch it themselves.
    Bytes b(store.begin(), store.begin() + page);
    if (change == "one page") put_be32(b, 28, 1);
    if (change == "utf16") put_be32(b, 56, 2);
    if (change == "wal") b[18] = b[19] = 2;
    // These two keep the store's 100 header bytes but replace the schema with a single row named
    // settings: either a view with root 0, or a table declared by the SQL given here, with root 2.
    if (change == "view" || change == "another table") {
        const SchemaRow row{change == "view" ? "view" : "table", "settings", "settings",
                            change == "view" ? "CREATE VIEW settings(app, section, key, value) AS SELECT 1, 2, 3, 4"
                                             : "CREATE TABLE settings(app, section, key, value)",
                            change == "view" ? 0 : 2};
        b = first_page_with(Bytes(store.begin(), store.begin() + 100), page, row, 1);
    }
    return b;
}

}   // namespace

class StoreFileChecksTest : public QObject {
    Q_OBJECT
private slots:
    void header_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("damage");
        QTest::newRow("sound") << ""
                               << "";
        QTest::newRow("not a database") << "magic"
                                        << "it is not a database";
        QTest::newRow("format of a later version") << "version"
                                                   << "it is of an unknown format";
        QTest::newRow("write-ahead log") << "wal"
                                         << "it uses a write-ahead log, which this game does not write";
        QTest::newRow("page size not a power of two") << "page size"
                                                      << "its header is damaged";
        QTest::newRow("text in UTF-16") << "utf16"
                                        << "its text is not encoded as UTF-8";
        QTest::newRow("cut short") << "short"
                                   << "it has been cut short";
        QTest::newRow("page count smaller than the file") << "count"
                                                          << "its header does not match its length";
        QTest::newRow("page count no longer valid") << "count invalid"
                                                    << "";
    }
    // Each case starts from a sound three-page header and a three-page file and changes one thing.
    // The damage is compared as English text, which is empty when nothing is wrong.
    void header() {
        QFETCH(QString, change);
        QFETCH(QString, damage);
        Bytes b = first_page(3);
        std::uint64_t size = std::uint64_t{3} * page;
        if (change == "magic") b[3] = 'X';
        if (change == "version") b[18] = b[19] = 3;
        if (change == "wal") b[18] = b[19] = 2;
        // 0x1020 is 4128, not a power of two.
        if (change == "page size") b[17] = 0x20;
        if (change == "utf16") put_be32(b, 56, 2);
        // The header still says three pages while the file holds two.
        if (change == "short") size = std::uint64_t{2} * page;
        // Both count cases put two pages against a three-page file. "count invalid" also breaks
        // the match at 92, so the count is ignored and no damage is expected.
        if (change.startsWith("count")) put_be32(b, 28, 2);
        if (change == "count invalid") put_be32(b, 92, 6);
        // The false flag means no journal lies beside the file, so a length mismatch counts as
        // damage.
        const HeaderVerdict v = check_database_header(b, size, false);
        QCOMPARE(QString::fromStdString(v.damage ? english(*v.damage) : std::string()), damage);
        // An interrupted save's journal explains a length that does not match.
        if (change == "short" || change == "count") QVERIFY(!check_database_header(b, size, true).damage);
    }

    void journal_data() {
        QTest::addColumn<QString>("kind");
        // Holds a JournalVerdict::Kind as an int. A reason is expected only for not_ours.
        QTest::addColumn<int>("verdict");   // JournalVerdict::Kind
        QTest::addColumn<QString>("why");
        const int inert = int(JournalVerdict::Kind::inert), rollback = int(JournalVerdict::Kind::rollback),
                  not_ours = int(JournalVerdict::Kind::not_ours);
        QTest::newRow("empty") << "empty" << inert << "";
        QTest::newRow("header never marked") << "unmarked" << inert << "";
        QTest::newRow("interrupted save") << "save" << rollback << "";
        QTest::newRow("interrupted save that made the file longer") << "grew" << rollback << "";
        QTest::newRow("interrupted first save into an empty file") << "first save" << rollback << "";
        QTest::newRow("names another file") << "super" << not_ours << "it names another file for deletion";
        QTest::newRow("no pages, cuts to one page") << "cut" << not_ours << "it would cut the file short";
        QTest::newRow("no first page") << "no first page" << not_ours << "it would cut the file short";
        QTest::newRow("a page the file never had") << "beyond" << not_ours << "it holds pages the file never had";
        QTest::newRow("a page damaged") << "checksum" << not_ours << "a page in it is damaged";
        QTest::newRow("records missing") << "lost end" << not_ours << "it lost its end";
        QTest::newRow("another page size") << "page size" << not_ours << "it is not a journal of this file";
        QTest::newRow("header half written") << "garbage" << not_ours << "it is not a journal";
        QTest::newRow("count left to the file length")
            << "no count" << not_ours << "it is not a journal this game writes";
        QTest::newRow("far too large") << "huge" << not_ours << "it is far larger than any journal of a save";
        // A journal that passes every check of its own, and whose first page
        // would still wipe or change the store.
        QTest::newRow("first page: the file one page long")
            << "one page" << not_ours << "it would cut the file short";
        QTest::newRow("first page: settings a view")
            << "view" << not_ours << "it would turn the score table into something else";
        QTest::newRow("first page: another table under the name")
            << "another table" << not_ours << "it would turn the score table into something else";
        QTest::newRow("first page: text in UTF-16") << "utf16" << not_ours << "it would have the text encoded as UTF-16";
        QTest::newRow("first page: a write-ahead log")
            << "wal" << not_ours << "it would switch the file to a write-ahead log";
        QTest::newRow("2^28 pages long") << "sparse" << not_ours << "it would make the file longer than it is";
        // A sound journal of a save that ended: brought back, it would undo
        // that save and every one since.
        QTest::newRow("an older save's journal") << "older" << not_ours << "it is older than the saves in the file";
        QTest::newRow("the last save's journal, its first page written") << "last" << rollback << "";
    }
    void journal() {
        QFETCH(QString, kind);
        QFETCH(int, verdict);
        QFETCH(QString, why);
        const Bytes store = real_store();
        const std::uint32_t n = pages_of(store);
        QVERIFY(n >= 4);
        JournaledFile now = file_of(store);
        // The default journal covers pages 3 and 1 of a save into the unchanged n-page store. Most
        // cases then alter either this journal or the header in now.
        Bytes j = ::journal(store, n, {3, 1});
        if (kind == "empty") j.clear();
        if (kind == "unmarked") j = ::journal(store, n, {3, 1}, false);
        if (kind == "grew") {
            // This journal records that the file was n - 1 pages before the save.
            j = ::journal(store, n - 1, {1, 2},  true, changed_first_page("", store));
            put_be32(j, 512 + 4 + 28, n - 1);   // the first page as it was gave the shorter length
            // The journaled first page has changed, so its checksum is recomputed. Otherwise the
            // case would be rejected as a damaged page instead.
            put_be32(j, 512 + 4 + page, checksum(4711, j.data() + 512 + 4));
        }
        if (kind == "first save") {
            // No pages and an initial length of 0, checked against a file whose change counter is
            // 1.
            j = ::journal(store, 0, {});
            now.header->change_counter = 1;
        }
        if (kind == "super") {
            // Appended after the records: four zero bytes, the name, its length big-endian, then
            // the magic. The journal thus ends by naming another file.
            const Bytes name = {'/', 'h', 'o', 'm', 'e', '/', 't', 'h', 'e', 's', 'i', 's'};
            Bytes tail(8 + name.size(), 0);
            std::memcpy(tail.data() + 4, name.data(), name.size());
            put_be32(tail, 4 + name.size(), std::uint32_t(name.size()));
            j.insert(j.end(), tail.begin(), tail.end());
            j.insert(j.end(), magic, magic + 8);
        }
        // An initial length of one page and nothing to restore.
        if (kind == "cut") j = ::journal(store, 1, {});
        if (kind == "no first page") j = ::journal(store, n, {3, 2});
        if (kind == "beyond") j = ::journal(store, n, {1, n + 1});
        if (kind == "checksum") j[512 + 4 + page - 200] ^= 1;   // a byte the checksum samples
        // Cutting ten bytes leaves the last record without its full checksum.
        if (kind == "lost end") j.resize(j.size() - 10);
        // The journal still records 4096, while the file is said to use 1024.
        if (kind == "page size") now.header->page_size = 1024;
        if (kind == "garbage") j[0] = 0x42;
        // The count is set to all ones.
        if (kind == "no count") put_be32(j, 8, 0xffffffff);
        // One byte past largest_journal; everything after the records is zero.
        if (kind == "huge") j.resize(largest_journal + 1);
        // The journal's initial length and its first page both say one page, so the journal's own
        // fields agree with each other.
        if (kind == "one page") j = ::journal(store, 1, {1}, true, changed_first_page(kind, store));
        if (kind == "view" || kind == "another table" || kind == "utf16" || kind == "wal")
            j = ::journal(store, n, {1}, true, changed_first_page(kind, store));
        // The journaled first page carries the store's change counter. A file one change ahead of
        // it is the save the journal belongs to; two ahead means a later save would be undone.
        if (kind == "older") now.header->change_counter += 2;
        if (kind == "last") now.header->change_counter += 1;
        if (kind == "sparse") {
            // 2^28 pages of 4096 bytes is 2^40 bytes. The first page is patched to match, and its
            // checksum is redone as in "grew".
            j = ::journal(store, 1u << 28, {1}, true, changed_first_page("", store));
            put_be32(j, 512 + 4 + 28, 1u << 28);
            put_be32(j, 512 + 4 + page, checksum(4711, j.data() + 512 + 4));
        }
        const JournalVerdict v = check_rollback_journal(j, now);
        // The reason is compared only for not_ours; otherwise both sides are empty.
        QCOMPARE(QString::fromStdString(v.kind == JournalVerdict::Kind::not_ours ? english(v.why) : std::string()), why);
        QCOMPARE(int(v.kind), verdict);
    }

    // The schema a first page holds, read as the journal check reads it, and
    // written as the salvage writes one.
    void schemaOnTheFirstPage() {
        const Bytes store = real_store();
        // Only the first page is passed. The real store's single row is its table, with root page
        // 2.
        const auto rows = schema_on_first_page({store.data(), page});
        QVERIFY(rows && rows->size() == 1);
        QCOMPARE(rows->front().sql, std::string(table_sql));
        QCOMPARE(rows->front().root, std::int64_t{2});
        const SchemaRow made{"table", "settings", "settings", "CREATE TABLE settings(c0, c1)", 7};
        // Writes a first page from the made row rooted at 7, using the store's 100 header bytes,
        // and reads it back.
        const auto again = schema_on_first_page(first_page_with({store.data(), 100}, page, made, 1));
        QVERIFY(again && again->size() == 1);
        QCOMPARE(again->front().sql, made.sql);
        QCOMPARE(again->front().root, std::int64_t{7});
        QVERIFY(!schema_on_first_page(first_page(3)));   // no schema page at all
    }

    // Folding as Unicode's CaseFolding.txt gives it, full mappings included.
    void caseFolding_data() {
        QTest::addColumn<uint>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("capital A") << uint('A') << "a";
        QTest::newRow("small a") << uint('a') << "a";
        QTest::newRow("sharp s") << 0xdfu << "ss";
        QTest::newRow("capital sharp s") << 0x1e9eu << "ss";
        QTest::newRow("ligature ffi") << 0xfb03u << "ffi";
        QTest::newRow("final sigma") << 0x3c2u << "σ";
        QTest::newRow("capital I with dot") << 0x130u << "i\u0307";
        QTest::newRow("Cherokee") << 0x13f8u << "Ᏸ";
        QTest::newRow("emoji") << 0x1f600u << "😀";
    }
    void caseFolding() {
        QFETCH(uint, from);
        QFETCH(QString, to);
        std::u32string out;
        append_case_fold(char32_t(from), out);
        QCOMPARE(QString::fromUcs4(out.data(), qsizetype(out.size())), to);
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(StoreFileChecksTest)
#include "file_checks.moc"
