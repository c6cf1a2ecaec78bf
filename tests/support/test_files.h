#pragma once
// Files made and read by the store's tests: written whole, read whole, and
// SQL run on a store file directly, as the player could with the sqlite3
// tool.
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>
#include <string>

inline QString q(const std::string& s) { return QString::fromStdString(s); }

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void put_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline void run_sql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const QString text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
}

// The number a query of one value gives on a store file, -1 when none.
inline int sql_number(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    int n = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        n = sqlite3_column_int(s, 0);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// Rollback journals made by hand, as SQLite writes them, for a store of
// 4,096-byte pages.
constexpr int store_page = 4096;
inline const QByteArray journal_magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

inline void append_be32(QByteArray& b, quint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.append(char((v >> shift) & 0xff));
}

inline void set_be32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

// A rollback journal's header, padded to its 512-byte sector.
inline QByteArray journal_header(quint32 records, quint32 initial_pages) {
    QByteArray j = journal_magic;
    append_be32(j, records);
    append_be32(j, 12345);   // checksum nonce
    append_be32(j, initial_pages);
    append_be32(j, 512);
    append_be32(j, store_page);
    return j.leftJustified(512, '\0');
}

// A journal record: the page as it was, and SQLite's checksum of it.
inline QByteArray record(quint32 number, const QByteArray& content) {
    QByteArray r;
    append_be32(r, number);
    r += content;
    quint32 sum = 12345;
    for (int i = store_page - 200; i > 0; i -= 200) sum += static_cast<unsigned char>(content[i]);
    append_be32(r, sum);
    return r;
}
