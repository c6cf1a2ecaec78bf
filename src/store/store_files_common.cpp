#include <QDateTime>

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

}   // namespace store_files
