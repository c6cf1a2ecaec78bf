#pragma once
#include "store/store_call.h"
#include "store/store_message.h"
#include "store/store_opening.h"

// Replaces a damaged store by a new one holding every entry that can still
// be read from it. From the decision to the rename it holds the store's
// write lock, so no other game saves into the damaged file meanwhile, and
// the damage is judged again under it: the file must still be exactly the
// one judged (`judged`), or nothing is done and false comes back (another
// game replaced or repaired it; the caller looks again).
//
// The new store is made under a name of its own in the same folder and
// takes the store's place only once it is on the disk; the damaged file
// keeps its bytes under a new name beside it, which the call's notice gives
// together with how many entries came over. Where any of this fails, the
// damaged file stays where it was and the StoreFailure says why.
bool replace_damaged(StoreCall& call, const Why& why, const Judged& judged);
