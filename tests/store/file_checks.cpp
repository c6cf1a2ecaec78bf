// The score store's checks of a database header and of a rollback journal
// beside it, on bytes made here: what SQLite would be given and what not.
#include <cstring>
#include <QtTest>
#include <vector>

#include "store/case_fold.h"
#include "store/database_header.h"
#include "store/rollback_journal.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put_be32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

constexpr std::uint32_t page = 4096;

// The first page of a sound store of `pages` pages.
Bytes first_page(std::uint32_t pages) {
    Bytes b(page, 0);
    std::memcpy(b.data(), "SQLite format 3", 16);
    b[16] = 0x10;
    b[17] = 0x00;   // 4096
    b[18] = b[19] = 1;
    put_be32(b, 24, 7);   // change counter
    put_be32(b, 28, pages);
    put_be32(b, 56, 1);   // UTF-8
    put_be32(b, 92, 7);   // the page count is valid for change 7
    return b;
}

DatabaseHeader header_of(std::uint32_t pages) {
    const Bytes b = first_page(pages);
    return *check_database_header(b, std::uint64_t{pages} * page, false).header;
}

std::uint32_t checksum(std::uint32_t nonce, const unsigned char* data) {
    std::uint32_t sum = nonce;
    for (int i = int(page) - 200; i > 0; i -= 200) sum += data[i];
    return sum;
}

const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// A journal as SQLite leaves it when a save into a file of `initial` pages
// is interrupted: its header, then the pages as they were.
Bytes journal(std::uint32_t initial, const std::vector<std::uint32_t>& pages, bool marked = true) {
    Bytes j(512, 0);
    if (marked) {
        std::memcpy(j.data(), magic, 8);
        put_be32(j, 8, std::uint32_t(pages.size()));
    }
    put_be32(j, 12, 4711);
    put_be32(j, 16, initial);
    put_be32(j, 20, 512);
    put_be32(j, 24, page);
    for (const std::uint32_t p : pages) {
        Bytes record(page + 8, 0);
        put_be32(record, 0, p);
        Bytes content = p == 1 ? first_page(initial) : Bytes(page, static_cast<unsigned char>(p));
        std::memcpy(record.data() + 4, content.data(), page);
        put_be32(record, 4 + page, checksum(4711, content.data()));
        j.insert(j.end(), record.begin(), record.end());
    }
    return j;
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
                                         << "it is kept with a write-ahead log, which this game does not write";
        QTest::newRow("page size not a power of two") << "page size"
                                                      << "its header is damaged";
        QTest::newRow("text in UTF-16") << "utf16"
                                        << "its text is not kept as UTF-8";
        QTest::newRow("cut short") << "short"
                                   << "it has been cut short";
        QTest::newRow("page count smaller than the file") << "count"
                                                          << "its header does not match its length";
        QTest::newRow("page count no longer valid") << "count invalid"
                                                    << "";
    }
    void header() {
        QFETCH(QString, change);
        QFETCH(QString, damage);
        Bytes b = first_page(3);
        std::uint64_t size = std::uint64_t{3} * page;
        if (change == "magic") b[3] = 'X';
        if (change == "version") b[18] = b[19] = 3;
        if (change == "wal") b[18] = b[19] = 2;
        if (change == "page size") b[17] = 0x20;
        if (change == "utf16") put_be32(b, 56, 2);
        if (change == "short") size = std::uint64_t{2} * page;
        if (change.startsWith("count")) put_be32(b, 28, 2);
        if (change == "count invalid") put_be32(b, 92, 6);
        QCOMPARE(QString::fromStdString(check_database_header(b, size, false).damage), damage);
        // An interrupted save's journal explains a length that does not match.
        if (change == "short" || change == "count") QVERIFY(check_database_header(b, size, true).damage.empty());
    }

    void journal_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("verdict");   // JournalVerdict::Kind
        QTest::addColumn<QString>("why");
        const int inert = int(JournalVerdict::Kind::inert), rollback = int(JournalVerdict::Kind::rollback),
                  not_ours = int(JournalVerdict::Kind::not_ours);
        QTest::newRow("empty") << "empty" << inert << "";
        QTest::newRow("header never marked") << "unmarked" << inert << "";
        QTest::newRow("interrupted save") << "save" << rollback << "";
        QTest::newRow("interrupted first save into an empty file") << "first save" << rollback << "";
        QTest::newRow("names another file") << "super" << not_ours << "it names another file for deletion";
        QTest::newRow("no pages, cuts to one page") << "cut" << not_ours << "it would cut the file short";
        QTest::newRow("first page says another length") << "length" << not_ours << "it would cut the file short";
        QTest::newRow("a page the file never had") << "beyond" << not_ours << "it holds pages the file never had";
        QTest::newRow("a page damaged") << "checksum" << not_ours << "a page in it is damaged";
        QTest::newRow("records missing") << "lost end" << not_ours << "it lost its end";
        QTest::newRow("another page size") << "page size" << not_ours << "it is not a journal of this file";
        QTest::newRow("header half written") << "garbage" << not_ours << "it is not a journal";
        QTest::newRow("count left to the file length")
            << "no count" << not_ours << "it is not a journal this game writes";
        QTest::newRow("far too large") << "huge" << not_ours << "it is far larger than any journal of a save";
    }
    void journal() {
        QFETCH(QString, kind);
        QFETCH(int, verdict);
        QFETCH(QString, why);
        DatabaseHeader db = header_of(5);
        Bytes j = ::journal(5, {3, 1});
        if (kind == "empty") j.clear();
        if (kind == "unmarked") j = ::journal(5, {3, 1}, false);
        if (kind == "first save") {
            j = ::journal(0, {});
            db.change_counter = 1;
        }
        if (kind == "super") {
            const Bytes name = {'/', 'h', 'o', 'm', 'e', '/', 't', 'h', 'e', 's', 'i', 's'};
            Bytes tail(8 + name.size(), 0);
            std::memcpy(tail.data() + 4, name.data(), name.size());
            put_be32(tail, 4 + name.size(), std::uint32_t(name.size()));
            j.insert(j.end(), tail.begin(), tail.end());
            j.insert(j.end(), magic, magic + 8);
        }
        if (kind == "cut") j = ::journal(1, {});
        if (kind == "length") put_be32(j, 512 + (page + 8) + 4 + 28, 4);   // the first page, as journaled
        if (kind == "beyond") j = ::journal(5, {1, 9});
        if (kind == "checksum") j[512 + 4 + page - 200] ^= 1;   // a byte the checksum samples
        if (kind == "lost end") j.resize(j.size() - 10);
        if (kind == "page size") db.page_size = 1024;
        if (kind == "garbage") j[0] = 0x42;
        if (kind == "no count") put_be32(j, 8, 0xffffffff);
        if (kind == "huge") j.resize(largest_journal + 1);
        const JournalVerdict v = check_rollback_journal(j, &db);
        QCOMPARE(int(v.kind), verdict);
        QCOMPARE(QString::fromStdString(v.why), why);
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

QTEST_APPLESS_MAIN(StoreFileChecksTest)
#include "file_checks.moc"
