#include "qt/services/qt_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

bool QtUrlOpener::open(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    // Only web pages: anything else could start a program.
    if (!u.isValid() || u.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
    return QDesktopServices::openUrl(u);
}
