#pragma once
#include <sqlite3.h>

// What the store's two SQLite file layers (store_vfs, salvage_vfs) share:
// names taken as they are given, and time, sleep and randomness from the
// system's own layer. Registers the layer once, not as the default.
struct VfsParts {
    const char* name;
    int file_size;   // of the layer's sqlite3_file
    int (*open)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);
    int (*remove)(sqlite3_vfs*, const char*, int);
    int (*access)(sqlite3_vfs*, const char*, int, int*);
    int (*last_error)(sqlite3_vfs*, int, char*);
};
const char* register_vfs(const VfsParts& parts);
