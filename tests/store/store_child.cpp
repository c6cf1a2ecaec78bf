// A second program for the store tests: saves and reads through the real
// store, and reports each completed step on stdout. Names and texts are
// passed and printed as hex of their UTF-8, so nothing depends on how the
// command line carries them.
#include <fstream>
#include <iostream>
#include <iterator>
#include <QByteArray>
#include <QString>
#include <string>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"
#include "store/store_files.h"
#include "store/store_vfs.h"

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <thread>
#endif

namespace {
// A text given on the command line as hex, or as "@FILE": the bytes of
// that file (names longer than a command line takes).
std::string unhex(const char* s) {
    if (s[0] == '@') {
        std::ifstream in(s + 1, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return QByteArray::fromHex(QByteArray(s)).toStdString();
}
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
// PREFIX COUNT NAMES, going on after a failed save
int save_whatever_happens(SqliteSettingsStore& store, char** args) {
    const std::string prefix = args[0];
    const int count = std::stoi(args[1]);
    const int names = std::stoi(args[2]);
    for (int i = 0; i < count; ++i) {
        if (save(store, prefix + std::to_string(i % names), std::to_string(i), levels[i % 3]))
            std::cout << "saved " << i << std::endl;
    }
    return 0;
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

// Someone else's program in the score folder, swapping names while the
// store works: a journal that would delete OUTSIDE/thesis.odt and an empty
// one put in the journal's place and taken out again (with whatever is
// there by then), the store's name made a link to OUTSIDE for a moment,
// links at the names a replacement makes, and a read lock on SQLite's
// "reserved" byte taken and let go. COUNT rounds; WHAT says which.
int swap_names(const std::string& folder, const std::string& outside, int count, const std::string& what) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return 1;
    const std::string victim = outside + "/thesis.odt";
    std::string deleting(512, '\0');
    const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    auto be32 = [](std::string& s, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    };
    deleting.replace(0, 8, reinterpret_cast<const char*>(magic), 8);
    std::string tail;
    be32(tail, 0x40000000 / 4096 + 1);
    tail += victim;
    be32(tail, std::uint32_t(victim.size()));
    std::uint32_t sum = 0;
    for (const char ch : victim) sum += static_cast<unsigned char>(ch);
    be32(tail, sum);
    tail.append(reinterpret_cast<const char*>(magic), 8);
    std::string header;
    be32(header, 0);
    be32(header, 4711);
    be32(header, 1);
    be32(header, 512);
    be32(header, 4096);
    deleting.replace(8, header.size(), header);
    deleting += tail;
    auto put = [&](const char* name, const std::string& bytes) {
        const int fd = openat(dir, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
            close(fd);
        }
    };
    put(".swap-empty", "");
    put(".swap-deleting", deleting);
    symlinkat((outside + "/missing.db").c_str(), dir, ".swap-link");
    symlinkat((outside + "/landing.db").c_str(), dir, ".swap-new");
    symlinkat((outside + "/landing-old.db").c_str(), dir, ".swap-replacing");
    std::mt19937 rng(std::random_device{}());
    auto pause = [&] {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 800)(rng)));
    };
    auto in_and_out = [&](const char* staged, const char* name) {
        if (renameat2(dir, staged, dir, name, RENAME_NOREPLACE) != 0) return;
        pause();
        renameat2(dir, name, dir, staged, RENAME_NOREPLACE);
    };
    for (int round = 0; round < count; ++round) {
        if (what.find("journal") != std::string::npos) {
            in_and_out(round % 2 ? ".swap-deleting" : ".swap-empty", "snake.db-journal");
        }
        if (what.find("link") != std::string::npos &&
            renameat2(dir, ".swap-link", dir, "snake.db", RENAME_EXCHANGE) == 0) {
            pause();
            renameat2(dir, ".swap-link", dir, "snake.db", RENAME_EXCHANGE);
        }
        if (what.find("new") != std::string::npos) {
            in_and_out(".swap-new", "snake-new.db");
            in_and_out(".swap-replacing", "snake-replacing.db");
        }
        if (what.find("lock") != std::string::npos) {
            const int fd = openat(dir, "snake.db", O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            struct flock f {};
            f.l_type = F_RDLCK;
            f.l_whence = SEEK_SET;
            f.l_start = 0x40000001;
            f.l_len = 1;
            if (fd >= 0 && fcntl(fd, F_SETLK, &f) == 0) pause();
            if (fd >= 0) close(fd);
        }
        pause();
    }
    close(dir);
    std::cout << "swapped " << count << std::endl;
    return 0;
}

// Makes the store no store of this game for all who open it next: its
// table's SQL one space off, as another program could write it, in one
// transaction. Every row stays. (Through the store's own file layer, so
// that what others do to the folder meanwhile cannot turn this program
// into one that harms the store.)
int damage(const std::string& folder) {
    const store_files::Folder f = store_files::Folder::open(folder, false);
    store_files::Opened o = f.open_file("snake.db", store_files::Access::read_write);
    if (!o.file) return 1;
    VfsFolder files(f);
    const std::string name = files.hand_over("snake.db", std::move(*o.file));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, store_vfs());
    sqlite3_busy_timeout(db, 20000);
    const int done = rc == SQLITE_OK
                         ? sqlite3_exec(db,
                                        "BEGIN EXCLUSIVE; PRAGMA writable_schema=ON; "
                                        "UPDATE sqlite_schema SET sql = replace(sql, 'settings(', 'settings (') "
                                        "WHERE name = 'settings'; PRAGMA writable_schema=OFF; COMMIT",
                                        nullptr, nullptr, nullptr)
                         : rc;
    sqlite3_close(db);
    std::cout << (done == SQLITE_OK ? "damaged" : "not damaged") << std::endl;
    return done == SQLITE_OK ? 0 : 1;
}

// Holds a read lease on the store until killed: a program that wants to
// know when anyone opens the file for writing, and the kernel that makes
// such an open wait until the lease is given back.
int hold_a_lease(const std::string& file, int kind) {
    std::signal(SIGIO, SIG_IGN);   // the lease is not given back when asked for
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fcntl(fd, F_SETLEASE, kind) != 0) {
        std::perror("lease");
        return 1;
    }
    std::cout << "leased" << std::endl;
    for (;;) pause();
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
            std::cout << "entry " << e.score << ' ' << e.level << "\n" << e.notice.english() << std::endl;
        } catch (const StoreError& e) {
            std::cout << "failed " << e.what() << "\n" << e.notice().english() << std::endl;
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
    // try-loop FOLDER PREFIX COUNT NAMES: the same, going on after a failure
    if (mode == "try-loop" && argc == 6) return save_whatever_happens(store, argv + 3);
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
    // swap FOLDER OUTSIDE COUNT WHAT
    if (mode == "swap" && argc == 6) return swap_names(argv[2], argv[3], std::stoi(argv[4]), argv[5]);
    // damage FOLDER
    if (mode == "damage" && argc == 3) return damage(argv[2]);
    // lease FOLDER
    if (mode == "lease" && argc == 3) return hold_a_lease(store.database_file(), F_RDLCK);
    // lease-journal FOLDER: a write lease on the journal beside the store.
    if (mode == "lease-journal" && argc == 3) return hold_a_lease(store.database_file() + "-journal", F_WRLCK);
    // hold-reserved FOLDER: a save of another program's that does not end.
    if (mode == "hold-reserved" && argc == 3) {
        sqlite3* db = nullptr;
        if (sqlite3_open(store.database_file().c_str(), &db) != SQLITE_OK) return 1;
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return 1;
        std::cout << "holding" << std::endl;
        for (;;) pause();
    }
#endif
    return 2;
}
