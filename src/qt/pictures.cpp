#include "qt/pictures.h"

#include <QFile>

namespace pictures {

QPixmap load(const QString& name, qreal device_pixel_ratio) {
    // name is "path.ext"; the double-size picture is "path@2x.ext".
    QString path = QStringLiteral(":/pictures/") + name;
    qreal ratio = 1.0;
    if (device_pixel_ratio > 1.0) {
        const int dot = path.lastIndexOf('.');
        const QString large = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        if (QFile::exists(large)) {
            path = large;
            ratio = 2.0;
        }
    }
    QPixmap p;
    if (!QFile::exists(path) || !p.load(path)) return {};
    p.setDevicePixelRatio(ratio);
    return p;
}

QPixmap background(qreal device_pixel_ratio) { return load(QStringLiteral("background.jpg"), device_pixel_ratio); }

QPixmap title(qreal device_pixel_ratio) { return load(QStringLiteral("title.bmp"), device_pixel_ratio); }

QIcon window_icon() {
    // The window system is handed every size the icon has, decoded; the
    // large ones are for the desktop's launchers, which get them from the
    // installed icon theme.
    QIcon icon;
    for (int size : {32, 48, 64}) {
        const QString path = QStringLiteral(":/icons/snake-%1.png").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

}  // namespace pictures
