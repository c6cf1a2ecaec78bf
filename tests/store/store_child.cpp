// A second program for the store tests: saves and reads through the real
// store, and reports each completed step on stdout. Names and texts are
// passed and printed as hex of their UTF-8, so nothing depends on how the
// command line carries them.
#include <iostream>
#include <QByteArray>
#include <QString>
#include <string>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {
std::string unhex(const char* s) { return QByteArray::fromHex(QByteArray(s)).toStdString(); }
std::string hex(const std::string& s) { return QByteArray::fromStdString(s).toHex().toStdString(); }
const char* const levels[] = {"Easy", "Medium", "Hard"};

bool save(SqliteSettingsStore& store, const std::string& name, const std::string& score, const std::string& level) {
    try {
        (void)save_entry(store, name, score, level);
        return true;
    } catch (const StoreError& e) {
        std::cout << "failed " << e.what() << std::endl;
        return false;
    }
}

void print_entry(SqliteSettingsStore& store, const std::string& name) {
    const ScoreEntry e = read_entry(store, name);
    std::cout << "entry " << hex(e.score) << ' ' << hex(e.level) << std::endl;
}
// PREFIX COUNT NAMES
int save_in_a_loop(SqliteSettingsStore& store, char** args) {
    const std::string prefix = args[0];
    const int count = std::stoi(args[1]);
    const int names = std::stoi(args[2]);
    for (int i = 0; i < count; ++i) {
        if (!save(store, prefix + std::to_string(i % names), std::to_string(i), levels[i % 3])) return 1;
        std::cout << "saved " << i << std::endl;
    }
    return 0;
}

#ifdef Q_OS_UNIX
void read_on_a_full_disk(SqliteSettingsStore& store, const std::string& name) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 400;
    setrlimit(RLIMIT_FSIZE, &small);
    try {
        print_entry(store, name);
    } catch (const StoreError& e) {
        std::cout << "failed " << e.what() << std::endl;
    }
}
#endif
}   // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string mode = argv[1];
    SqliteSettingsStore store(QString::fromLocal8Bit(argv[2]));

    // save FOLDER NAME SCORE LEVEL
    if (mode == "save" && argc == 6) {
        if (!save(store, unhex(argv[3]), unhex(argv[4]), unhex(argv[5]))) return 1;
        std::cout << "saved" << std::endl;
        return 0;
    }
    // told FOLDER NAME: a look-up, then what the store said on the way
    // (its notice, or its error), as text.
    if (mode == "told" && argc == 4) {
        try {
            const ScoreEntry e = read_entry(store, unhex(argv[3]));
            std::cout << "entry " << e.score << ' ' << e.level << "\n" << e.notice << std::endl;
        } catch (const StoreError& e) {
            std::cout << "failed " << e.what() << "\n" << e.notice() << std::endl;
        }
        return 0;
    }
    // read FOLDER NAME
    if (mode == "read" && argc == 4) {
        print_entry(store, unhex(argv[3]));
        return 0;
    }
    // loop FOLDER PREFIX COUNT NAMES: save i as score i under PREFIX(i % NAMES)
    if (mode == "loop" && argc == 6) return save_in_a_loop(store, argv + 3);
    // hold FOLDER: keeps the store locked for writing until killed, as a
    // game that hangs in the middle of a save would.
    if (mode == "hold" && argc == 3) {
        (void)save_entry(store, "holder", "1", "Easy");
        sqlite3* db = nullptr;
        if (sqlite3_open(store.database_file().c_str(), &db) != SQLITE_OK) return 1;
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return 1;
        std::cout << "holding" << std::endl;
        for (;;) pause();
    }
#ifdef Q_OS_UNIX
    // full-disk FOLDER VICTIM OTHER: a save while no file may grow beyond a
    // few hundred bytes fails; the program goes on, reads, and saves again
    // once there is room.
    if (mode == "full-disk" && argc == 5) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 400;
        setrlimit(RLIMIT_FSIZE, &small);
        if (save(store, unhex(argv[3]), "2", "Easy")) std::cout << "saved" << std::endl;
        print_entry(store, unhex(argv[3]));
        setrlimit(RLIMIT_FSIZE, &old);
        if (save(store, unhex(argv[4]), "3", "Medium")) std::cout << "saved" << std::endl;
        return 0;
    }
    // read-full FOLDER NAME: a look-up while no file may grow beyond a few
    // hundred bytes.
    if (mode == "read-full" && argc == 4) {
        read_on_a_full_disk(store, unhex(argv[3]));
        return 0;
    }
#endif
    return 2;
}
