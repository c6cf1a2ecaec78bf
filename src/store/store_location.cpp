#include "store/store_location.h"

#include <QDir>
#include <QFile>

#include "store/store_files.h"

QString default_store_folder() {
    if (const auto system = store_files::system_data_folder()) {
        return QString::fromStdString(*system) + QLatin1String("/snake-game");
    }
    // A relative XDG_CONFIG_HOME is to be ignored; Qt 6.4 would use it, and
    // the scores would depend on the folder the game was started from.
    const QString xdg = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config";
    return base + QLatin1String("/snake-game");
}
