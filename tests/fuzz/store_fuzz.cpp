// Any bytes as the score store's file, as the older INI score file it
// imports, or as a rollback journal, a write-ahead log or the first page
// inside an otherwise sound journal beside a sound store: a look-up and a
// save must neither crash nor throw anything but StoreError, the saved
// entry must read back exactly, an entry the sound store held is still
// there, and no file outside the store's folder may be touched.
//
// An input is one byte of flags (0x80: the rest is an old INI file; else
// 0x60 tells where it goes: 0x00 the store's database file, 0x20 its
// journal, 0x40 its write-ahead log, 0x60 the first page of a journal that
// is whole and right in every other way; the low four bits: how many bytes
// of a name follow), the name, then the file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <QDir>
#include <QString>
#include <string>

#include "store/sqlite_settings_store.h"

namespace {

// A folder of its own on a memory file system where there is one, so that
// saves (which wait for the disk) stay quick.
const QString& folder() {
    static const QString path = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
        return QString::fromLocal8Bit(base) + QStringLiteral("/snake-store-fuzz-%1").arg(getpid());
    }();
    return path;
}

[[noreturn]] void broken(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "property broken: %s %s\n", what, detail.c_str());
    std::abort();
}

std::string read_or_broken(SqliteSettingsStore& store, const std::string& section, const std::string& key) {
    try {
        return store.read("Snake", section, key).value;
    } catch (const StoreError& e) {
        broken("a read after a successful save failed:", e.what());
    }
}

void append_be32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
}

// A rollback journal of one record, as SQLite writes it for a save into the
// store as it is now: header, sector padding, the first page (the bytes
// given, as long as a page) and its checksum.
std::string journal_around(const std::string& first_page, const std::string& database) {
    constexpr std::uint32_t page = 4096;
    std::ifstream in(database, std::ios::binary | std::ios::ate);
    const auto pages = std::uint32_t(std::max<std::streamoff>(in.tellg(), 0) / page);
    std::string j("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    append_be32(j, 1);      // records
    append_be32(j, 4711);   // checksum nonce
    append_be32(j, pages);
    append_be32(j, 512);    // sector
    append_be32(j, page);
    j.resize(512, '\0');
    std::string content = first_page.substr(0, page);
    content.resize(page, '\0');
    append_be32(j, 1);
    j += content;
    std::uint32_t sum = 4711;
    for (int i = int(page) - 200; i > 0; i -= 200) sum += static_cast<unsigned char>(content[std::size_t(i)]);
    append_be32(j, sum);
    return j;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool old_file = data[0] & 0x80;
    const int beside = old_file ? 0 : (data[0] & 0x60) >> 5;   // 1 journal, 2 write-ahead log, 3 first page
    const size_t name_size = std::min<size_t>(data[0] & 0x0f, size - 1);
    const std::string name(reinterpret_cast<const char*>(data + 1), name_size);
    const std::string file(reinterpret_cast<const char*>(data + 1 + name_size), size - 1 - name_size);

    QDir(folder()).removeRecursively();
    QDir().mkpath(folder() + "/store");
    // A file of the player's own beside the folder, which a journal could name.
    const std::string victim = (folder() + "/thesis.odt").toStdString();
    std::ofstream(victim) << "the player's own work";
    SqliteSettingsStore store(folder() + "/store");
    if (beside > 0) (void)store.write({{"Snake", "Scores", "bob", "35"}, {"Snake", "level", "bob", "Hard"}});
    {
        const std::string target = old_file                    ? store.old_file()
                                   : beside == 1 || beside == 3 ? store.database_file() + "-journal"
                                   : beside == 2               ? store.database_file() + "-wal"
                                                               : store.database_file();
        std::ofstream out(target, std::ios::binary);
        const std::string bytes = beside == 3 ? journal_around(file, store.database_file()) : file;
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

    try {
        (void)store.read("snake", "scores", name);
    } catch (const StoreError&) {
        // Told to the player; the save below must still work.
    } catch (...) {
        broken("a look-up threw something other than StoreError");
    }

    const std::string score = std::to_string(size), level = name_size % 2 ? "Hard" : "Easy";
    try {
        (void)store.write({{"Snake", "Scores", name, score}, {"Snake", "level", name, level}});
    } catch (const StoreError& e) {
        broken("a save into a writable folder failed:", e.what());
    } catch (...) {
        broken("a save threw something other than StoreError");
    }
    if (read_or_broken(store, "scores", name) != score) broken("the saved score did not read back");
    if (read_or_broken(store, "level", name) != level) broken("the saved level did not read back");
    // What the sound store held is still there (unless this save replaced
    // it: names are one whatever their case, so "BoB" is Bob too).
    const bool saved_over_bob = QString::fromStdString(name).compare(QLatin1String("bob"), Qt::CaseInsensitive) == 0;
    if (beside > 0 && !saved_over_bob &&
        (read_or_broken(store, "scores", "bob") != "35" || read_or_broken(store, "level", "bob") != "Hard"))
        broken("an entry of the sound store was lost");
    std::ifstream kept(victim);
    const std::string left((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    if (left != "the player's own work") broken("a file outside the store's folder was changed");
    return 0;
}
