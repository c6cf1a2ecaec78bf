#include "qt/fonts.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>

namespace fonts {

namespace {
// Each face is registered the first time a font asks for it: parsing a font
// file is a good part of start-up, and the first window needs only one.
void ensure_face(const QString& family, bool bold) {
    static bool loaded[2][2] = {};
    const bool comic = family == QStringLiteral("Comic Neue");
    bool& done = loaded[comic][bold];
    if (done) return;
    done = true;
    static const char* const files[2][2] = {{":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"},
                                            {":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf"}};
    // Kept uncompressed in the resources, the file is used where it lies in
    // the program: registering it reads the few tables it needs, and
    // nothing is unpacked or copied.
    const QString path = QString::fromLatin1(files[comic][bold]);
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const auto* bytes = reinterpret_cast<const char*>(resource.data());
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes, resource.size()));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}
}   // namespace

void load() {
    for (const char* family : {"Liberation Sans", "Comic Neue"}) {
        for (bool bold : {false, true}) ensure_face(QString::fromLatin1(family), bold);
    }
}

QString family_for(const std::string& design_family) {
    if (design_family == "Comic Sans MS") return QStringLiteral("Comic Neue");
    // Arial, MS Sans Serif and anything unnamed.
    return QStringLiteral("Liberation Sans");
}

namespace {
// Whether the font's own face has every letter of the text (the system's
// fallbacks left out); kept, as labels ask on every refresh. The first
// frame's labels are drawn on a thread of their own (drawn_ahead.h).
bool covers(const QFont& font, const QString& text) {
    static QHash<QString, bool> known;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    const QString key = font.key() + QChar(0) + text;
    if (const auto it = known.constFind(key); it != known.cend()) return *it;
    const QRawFont raw = QRawFont::fromFont(font);
    bool all = raw.isValid();
    for (const char32_t c : text.toUcs4()) {
        if (!all) break;
        all = QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || raw.supportsCharacter(c);
    }
    known.insert(key, all);
    return all;
}
}   // namespace

QFont font_for(const FontSpec& design, const QString& text) {
    QFont font = font_for(design);
    if (text.isEmpty() || family_for(design.family) == QLatin1String("Liberation Sans") || covers(font, text))
        return font;
    FontSpec sans = design;
    sans.family = "Arial";
    return font_for(sans);
}

QFont font_for(const FontSpec& design) {
    const QString family = family_for(design.family);
    ensure_face(family, design.bold);
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    f.setBold(design.bold);
    f.setUnderline(design.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

qreal fallback_drop(const QFont& font, const QString& text) {
    const QString first = text.section(u'\n', 0, 0);
    if (first.isEmpty() || covers(font, first)) return 0;
    QTextLayout layout(first, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One line for the whole first paragraph: its tallest letters.
    if (line.isValid()) line.setLineWidth(1e6);
    const qreal drop = line.isValid() ? line.ascent() - QFontMetricsF(font).ascent() : 0;
    layout.endLayout();
    return std::max<qreal>(drop, 0);
}

}   // namespace fonts
