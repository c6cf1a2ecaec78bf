// The score store on disk: a look-up (one value, and a score window's two)
// and a save in a store of 10 entries and of 1,000,000, and the floor of
// opening an empty store and closing it.
// The stores are made in the working folder (a real disk, not a tmpfs).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <QDir>
#include <QString>
#include <string>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"

namespace {

const char* const levels[] = {"Easy", "Medium", "Hard"};

// A store of COUNT entries "player N", made once per run.
SqliteSettingsStore& store_of(int count) {
    static std::map<int, std::unique_ptr<SqliteSettingsStore>> made;
    auto& store = made[count];
    if (store) return *store;
    const QString folder = QDir::current().filePath(QStringLiteral("store-bench-%1").arg(count));
    QDir(folder).removeRecursively();
    store = std::make_unique<SqliteSettingsStore>(folder);
    if (count == 0) {
        // The table without a row: a save makes it, its own row goes again.
        (void)save_entry(*store, "x", "1", "Easy");
    } else {
        (void)save_entry(*store, "player 0", "0", "Easy");
    }
    sqlite3* db = nullptr;
    sqlite3_open(store->database_file().c_str(), &db);
    sqlite3_exec(db, count == 0 ? "DELETE FROM settings" : "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES('snake', ?1, ?2, ?3)", -1, &ins, nullptr);
    for (int i = 1; i < count; ++i) {
        const std::string key = "player " + std::to_string(i), score = std::to_string(i % 500);
        for (int part = 0; part < 2; ++part) {
            sqlite3_bind_text(ins, 1, part ? "level" : "scores", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, 2, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, part ? levels[i % 3] : score.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
    }
    sqlite3_finalize(ins);
    if (count > 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return *store;
}

void OpenEmptyStore(benchmark::State& state) {
    SqliteSettingsStore& store = store_of(0);
    for (auto _ : state) store.open_and_close();
}

// One read: what a look-up of the score (or of the level) costs.
void Lookup(benchmark::State& state) {
    const int count = int(state.range(0));
    SqliteSettingsStore& store = store_of(count);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.read("snake", "scores", "Player " + std::to_string(i * 7919 % count)));
        ++i;
    }
}

// What the score window's look-up costs: the score and the level of a name,
// read together.
void LookupEntry(benchmark::State& state) {
    const int count = int(state.range(0));
    SqliteSettingsStore& store = store_of(count);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_entry(store, "Player " + std::to_string(i * 7919 % count)));
        ++i;
    }
}

// A whole save from the score window: score and level in one transaction,
// on the disk when it returns.
void Save(benchmark::State& state) {
    const int count = int(state.range(0));
    SqliteSettingsStore& store = store_of(count);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            save_entry(store, "Player " + std::to_string(i * 7919 % count), std::to_string(i % 500), "Hard"));
        ++i;
    }
}

}   // namespace

BENCHMARK(OpenEmptyStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupEntry)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
