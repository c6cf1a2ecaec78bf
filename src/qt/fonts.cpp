#include "qt/fonts.h"

#include <QFontDatabase>
#include <cmath>

namespace fonts {

void load() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf"}) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QString family_for(const std::string& design_family) {
    if (design_family == "Comic Sans MS") return QStringLiteral("Comic Neue");
    // Arial, MS Sans Serif and anything unnamed.
    return QStringLiteral("Liberation Sans");
}

QFont font_for(const FontSpec& spec) {
    QFont f(family_for(spec.family));
    f.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace fonts
