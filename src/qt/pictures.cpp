#include "qt/pictures.h"

#include <cstring>
#include <QFile>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

namespace pictures {

namespace {

// The file for a picture at a device pixel ratio, and the ratio it is drawn for.
std::pair<QString, qreal> file_for(const QString& name, qreal device_pixel_ratio) {
    // name is "path.ext"; the double-size picture is "path@2x.ext".
    const QString path = QStringLiteral(":/pictures/") + name;
    if (device_pixel_ratio > 1.0) {
        const qsizetype dot = path.lastIndexOf('.');
        const QString large = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        if (QFile::exists(large)) return {large, 2.0};
    }
    return {path, 1.0};
}

// A picture is kept as its pixels, so that showing one costs no decoding:
// the format's name in 8 bytes ("RGB32", or "ARGB32" with transparency),
// the width and the height as 32-bit little-endian numbers, then the rows of
// 32-bit little-endian 0xAARRGGBB pixels (tools/make_assets writes them).
// Stored uncompressed, they are the program's own bytes: the image uses
// them where they lie, and only the pages drawn from are ever read.
constexpr qint64 header_size = 16;
constexpr quint32 largest_side = 8192;

QImage read_pixels(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    const uchar* data = resource.data();
    const qint64 size = resource.size();
    if (size < header_size) return {};
    QImage::Format format = QImage::Format_Invalid;
    if (std::memcmp(data, "RGB32\0\0\0", 8) == 0) format = QImage::Format_RGB32;
    if (std::memcmp(data, "ARGB32\0\0", 8) == 0) format = QImage::Format_ARGB32;
    const quint32 width = qFromLittleEndian<quint32>(data + 8);
    const quint32 height = qFromLittleEndian<quint32>(data + 12);
    if (format == QImage::Format_Invalid || width == 0 || height == 0 || width > largest_side ||
        height > largest_side || size != header_size + qint64(width) * height * 4) {
        return {};
    }
    const uchar* pixels = data + header_size;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
        return QImage(pixels, w, h, qsizetype(w) * 4, format);   // read-only, shares the bytes
    }
    // Rows a QImage cannot use in place: copied once.
    QImage copy(w, h, format);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<quint32*>(copy.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = qFromLittleEndian<quint32>(pixels + (qint64(y) * w + x) * 4);
    }
    return copy;
}

}   // namespace

QImage load(const QString& name, qreal device_pixel_ratio) {
    const auto [path, ratio] = file_for(name, device_pixel_ratio);
    QImage image = read_pixels(path);
    if (!image.isNull()) image.setDevicePixelRatio(ratio);
    return image;
}

QImage background(qreal device_pixel_ratio) { return load(QStringLiteral("background.rgb32"), device_pixel_ratio); }

QImage title(qreal device_pixel_ratio) { return load(QStringLiteral("title.rgb32"), device_pixel_ratio); }

QImage title_fitted(qreal device_pixel_ratio) {
    if (device_pixel_ratio != 1.0 && device_pixel_ratio != 2.0) return {};
    QImage image = read_pixels(device_pixel_ratio == 1.0 ? QStringLiteral(":/pictures/title-fitted.rgb32")
                                                         : QStringLiteral(":/pictures/title-fitted@2x.rgb32"));
    if (!image.isNull()) image.setDevicePixelRatio(device_pixel_ratio);
    return image;
}

QIcon window_icon() {
    // The window system is handed every size the icon has; the large ones
    // are for the desktop's launchers, which get them from the installed
    // icon theme. As pixels: reading a PNG would first look through every
    // image plugin installed.
    QIcon icon;
    for (int size : {32, 48, 64}) {
        const QImage image = read_pixels(QStringLiteral(":/icons/snake-%1.argb32").arg(size));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}   // namespace pictures
