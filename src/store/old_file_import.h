#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/name_key.h"
#include "store/store_call.h"
#include "store/store_opening.h"

// The INI score file of earlier versions, snake.ini beside the store: read
// once per game (within a cap), its entries carried into the store on its
// first use, and then renamed to say so. Until they are in the store (a
// folder that cannot be written), look-ups find them here.
class OldFileImport {
public:
    // Runs a job in a write transaction of the store, with the store's
    // retry rule; throws StoreFailure when it cannot.
    using Writer = std::function<void(const std::function<int(StoreSession&)>& job)>;

    // Reads the file on the first call of a game, and carries its entries
    // over: on every save while they wait, on one look-up a game (a look-up
    // waits for another program at most once).
    void run(StoreCall& call, bool writing, const Writer& write);

    // The old file's value for a place, where its entries are not in the
    // store yet.
    std::optional<std::string> value(const std::string& app, const std::string& section, const std::string& key) const;

    // An entry of the old file, keyed as the store keys names.
    struct Entry {
        StoredName section, key;
        std::string value;
    };

private:
    enum class State { unknown, pending, done };
    void read(StoreCall& call);
    State state_ = State::unknown;
    bool tried_on_a_look_up_ = false;
    std::vector<Entry> entries_;
};
