#pragma once
#include <string>

#include "store/store_call.h"
#include "store/store_files.h"

// Replaces a damaged store by a new one holding every entry that can still
// be read from it. The new store is made under a name of its own in the same
// folder and takes the store's place only once it is on the disk; the
// damaged file keeps its bytes under a new name beside it, which the call's
// notice gives together with how many entries came over. Where any of this
// fails, the damaged file stays where it was and the StoreError says why.
//
// `identity` is the file judged damaged: if the store's name leads to
// another file by now (another game replaced it meanwhile), nothing is done
// and false comes back.
bool replace_damaged(const StorePlace& place, const std::string& why, const store_files::Identity& identity,
                     StoreCall& call);
