#include <QDateTime>
#include <QRandomGenerator>

#include "store/store_files.h"

// The parts of the file calls that are the same on every system.
namespace store_files {

Bytes read_capped(const File& file, std::uint64_t cap) {
    Bytes out;
    std::uint64_t size = 0;
    // The length a file claims is no bound (it may grow meanwhile); reading
    // one byte past the cap tells.
    if ((out.error = file.size(size)) != 0) return out;
    if (size > cap) {
        out.over_cap = true;
        return out;
    }
    out.bytes.resize(std::size_t(cap) + 1);
    std::size_t got = 0;
    if ((out.error = file.read(out.bytes.data(), out.bytes.size(), 0, got)) != 0) got = 0;
    out.bytes.resize(got);
    if (got > cap) {
        out.over_cap = true;
        out.bytes.clear();
    }
    return out;
}

Moved move_aside(const Folder& folder, const std::string& name, const Aside& kind) {
    const auto& [what, ext] = kind;
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    const std::string base = "snake-" + what + "-" + stamp;
    // The name of the moment first; where that is taken, a few random
    // letters after it. Each try is one rename that never replaces a name,
    // so no name is looked at before it is taken.
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    Moved moved;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string aside = base;
        if (attempt > 0) {
            aside += "-";
            for (int i = 0; i < 6; ++i) aside += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        }
        aside += ext;
        moved.error = folder.rename(name, aside);
        if (moved.error == 0) {
            moved.name = folder.path_of(aside);
            return moved;
        }
        if (!is_taken(moved.error)) return moved;   // the system's reason
    }
    return moved;
}

}   // namespace store_files
