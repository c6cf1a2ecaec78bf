#pragma once
#include <string>
#include <vector>

#include "store/store_files.h"

// SQLite's file layer for reading a damaged store: the one file given,
// read-only and as if it could not change. SQLite sees no journal, log or
// other file beside it (so it plays nothing back and deletes nothing),
// takes no lock and writes nothing. Reads of the header show the file in
// rollback mode and leave SQLite to take its length from the file, not
// from a page count in the header that may be wrong; and where a first page
// of the store's own making is given, SQLite reads that one instead of the
// file's, and so the schema of that page.
class SalvageFile {
public:
    // The name to give sqlite3_open_v2 with the VFS salvage_vfs(); `file`
    // must outlive every connection opened on it.
    SalvageFile(const store_files::File& file, std::vector<unsigned char> first_page = {});
    ~SalvageFile();
    SalvageFile(const SalvageFile&) = delete;
    SalvageFile& operator=(const SalvageFile&) = delete;
    const std::string& name() const { return name_; }

    const store_files::File& file;
    const std::vector<unsigned char> first_page;

private:
    std::string name_;
};

const char* salvage_vfs();
