#include "qt/pictures.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <QFile>
#include <QImage>
#include <thread>
#include <vector>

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

QImage decode(const QString& path) {
    QImage image;
    if (QFile::exists(path)) image.load(path);
    return image;
}

// Pictures being decoded on another thread, by file. One thread for all of
// them: with two cores, the other one is busy building the windows.
std::mutex early_lock;
std::map<QString, std::shared_future<QImage>> early;

}   // namespace

void start_loading(qreal device_pixel_ratio) {
    std::lock_guard<std::mutex> hold(early_lock);
    std::vector<std::pair<QString, std::shared_ptr<std::promise<QImage>>>> work;
    for (const char* name : {"title.bmp", "background.jpg"}) {
        const QString path = file_for(QString::fromLatin1(name), device_pixel_ratio).first;
        if (early.count(path)) continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        early[path] = promise->get_future().share();
        work.emplace_back(path, promise);
    }
    if (work.empty()) return;
    std::thread([work] {
        for (const auto& [path, promise] : work) promise->set_value(decode(path));
    }).detach();
}

QPixmap load(const QString& name, qreal device_pixel_ratio) {
    const auto [path, ratio] = file_for(name, device_pixel_ratio);
    std::shared_future<QImage> started;
    {
        std::lock_guard<std::mutex> hold(early_lock);
        if (auto it = early.find(path); it != early.end()) {
            started = it->second;
            early.erase(it);
        }
    }
    const QImage image = started.valid() ? started.get() : decode(path);
    if (image.isNull()) return {};
    QPixmap p = QPixmap::fromImage(image);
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

}   // namespace pictures
