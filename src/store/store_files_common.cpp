#include <cstdint>
#include <QDateTime>
#include <QString>

#include "store/store_files.h"

// The parts of the file calls that are the same on every system.
namespace store_files {

std::string free_name(const std::string& folder, const Aside& kind) {
    const auto& [what, ext] = kind;
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string base = folder;
    base.append("/snake-").append(what).append("-").append(stamp);
    std::string name = base + ext;
    for (int n = 2; look(name).exists; ++n) {
        name = base;
        name.append("-").append(std::to_string(n)).append(ext);
    }
    return name;
}

namespace {

// The unsigned number of `Bytes` bytes at `at`, least significant first.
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
