#include <algorithm>
#include <cstdint>
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include "store/store_files.h"

// The parts of the file calls that are the same on every system.
namespace store_files {

bool File::read_only() const { return read_only_; }
int File::why_read_only() const { return why_read_only_; }

std::string Folder::path_of(const std::string& name) const { return path_ + "/" + name; }

Opened Folder::open_file(const std::string& name, Access access) const {
    Opened o = open_as(name, access);
    int why_read_only = 0;
    if (!o.file && access == Access::read_write && denies_writing(o.error)) {
        // A file the player may not write (a read-only disk, a file another
        // account made): read, and the save says why it cannot be written.
        why_read_only = o.error;
        o = open_as(name, Access::read);
    }
    if (o.file) {
        o.file->read_only_ = access == Access::read || why_read_only != 0;
        o.file->why_read_only_ = why_read_only;
    }
    return o;
}

Bytes read_capped(const File& file, std::uint64_t cap) {
    Bytes out;
    std::uint64_t size = 0;
    // The length a file claims is no bound (it may grow meanwhile); reading
    // on until one byte past the cap tells.
    if ((out.error = file.size(size)) != 0) return out;
    if (size > cap) {
        out.over_cap = true;
        return out;
    }
    std::size_t want = std::size_t(size) + 1;
    for (;;) {
        const std::size_t had = out.bytes.size();
        out.bytes.resize(std::min<std::size_t>(want, std::size_t(cap) + 1));
        std::size_t got = 0;
        if ((out.error = file.read(out.bytes.data() + had, out.bytes.size() - had, had, got)) != 0) got = 0;
        out.bytes.resize(had + got);
        if (out.bytes.size() > cap) {
            out.over_cap = true;
            out.bytes.clear();
            return out;
        }
        if (had + got < want || out.error != 0) return out;
        want *= 2;   // it grew while being read
    }
}

StoreMessage folder_message(StoreMessage::Kind kind, const std::string& path) {
    StoreMessage m;
    m.kind = kind;
    m.path = path;
    m.file = path;
    return m;
}

void refuse_folder(StoreMessage message) { throw StoreFailure(std::move(message)); }

void folder_not_made(const std::string& path, int error) {
    StoreMessage m = folder_message(StoreMessage::Kind::folder_cannot_be_made, path);
    m.reason = reason(error);
    refuse_folder(std::move(m));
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

namespace {

// A little-endian number of `Bytes` bytes at `at`.
template <std::size_t Bytes>
std::uint32_t little_endian(std::string_view data, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = Bytes; i-- > 0;) value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

}   // namespace

std::optional<std::string> windows_link_text(std::string_view data) {
    constexpr std::uint32_t symbolic_link = 0xA000000C, mount_point = 0xA0000003;
    constexpr std::size_t header = 8;   // tag, length of what follows, reserved
    if (data.size() < header + 8) return std::nullopt;
    const std::uint32_t tag = little_endian<4>(data, 0);
    if (tag != symbolic_link && tag != mount_point) return std::nullopt;
    const std::size_t end = header + little_endian<2>(data, 4);
    // The names lie in a buffer after the four offsets and lengths (and a
    // link's flags); a name that reaches past the data's end is no name.
    const std::size_t names = header + 8 + (tag == symbolic_link ? 4 : 0);
    if (end > data.size() || end < names) return std::nullopt;
    auto name = [&](std::size_t field) -> std::optional<std::u16string> {
        const std::size_t offset = little_endian<2>(data, field), length = little_endian<2>(data, field + 2);
        if (offset % 2 || length % 2 || names + offset + length > end) return std::nullopt;
        std::u16string text(length / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = char16_t(little_endian<2>(data, names + offset + 2 * i));
        return text;
    };
    const auto substitute = name(header), print = name(header + 4);
    if (!substitute || !print) return std::nullopt;
    std::u16string text = *print;
    if (text.empty()) {
        // Only the system's form of the name: \??\C:\... or \??\UNC\server\...
        text = *substitute;
        if (text.starts_with(u"\\??\\UNC\\")) text = u"\\\\" + text.substr(8);
        else if (text.starts_with(u"\\??\\")) text = text.substr(4);
    }
    if (text.empty()) return std::nullopt;
    return QString::fromUtf16(text.data(), qsizetype(text.size())).toStdString();
}

}   // namespace store_files
