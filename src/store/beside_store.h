#pragma once
#include <optional>
#include <string>

#include "store/store_files.h"
#include "store/store_message.h"

// Files beside the store that SQLite would act on and the store did not
// write (a write-ahead log, a journal that is no save's): moved out of the
// way under a new name, never deleted, and the player told. Both the
// opening (before SQLite starts) and the file layer (a journal SQLite asks
// for) put them aside through here.

// Why a name that is no plain file is in the way: what it is, and where a
// link leads.
Why kind_why(const store_files::Entry& e);

// Moves `name` aside (snake-damaged-DATE-TIME`ext`): the message that
// says where it went (beside_put_aside), or why it could not go
// (beside_stuck); nothing when the name is gone meanwhile. `store` is the
// store's path, for the message.
std::optional<StoreMessage> put_aside(const std::string& store, const store_files::Folder& folder,
                                      const std::string& name, const Why& why, const std::string& ext);
