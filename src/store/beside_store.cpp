/*
 * kind_why describes an entry that is no plain file by its kind and link target; put_aside moves a
 * name aside, tagged "damaged" with the given extension, and reports where it went or why it
 * stuck.
 */
#include "store/beside_store.h"

namespace files = store_files;

Why kind_why(const files::Entry& e) {
    Why why{Why::Cause::kind_of_file};
    why.kind = int(e.kind);
    why.value = e.link_target;
    return why;
}

std::optional<StoreMessage> put_aside(const std::string& store, const files::Folder& folder, const std::string& name,
                                      const Why& why, const std::string& ext) {
    const files::Moved moved = files::move_aside(folder, name, {"damaged", ext});
    if (files::is_missing(moved.error)) return std::nullopt;   // gone meanwhile: nothing in the way
    StoreMessage m;
    m.file = store;
    m.path = folder.path_of(name);
    m.why = why;
    // Any failure other than the name being missing gives beside_stuck with its reason, and the
    // folder is not synced.
    if (moved.error != 0) {
        m.kind = StoreMessage::Kind::beside_stuck;
        m.reason = files::reason(moved.error);
        return m;
    }
    folder.sync();
    m.kind = StoreMessage::Kind::beside_put_aside;
    m.aside = moved.name;
    return m;
}
