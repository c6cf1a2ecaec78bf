#include "qt/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace language {

namespace {

const QString folder = QStringLiteral(":/i18n/");

bool ships(const QString& name) {
    return QFile::exists(folder + QStringLiteral("snake_") + name + QStringLiteral(".qm"));
}

// A language that is near enough where the game has no translation of its
// own: Portugal's readers read Brazil's, Singapore's Simplified Chinese is
// China's. Traditional Chinese is not Simplified, so plain "zh" is left out.
QString nearest(const QString& name) {
    if (name == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (name == QLatin1String("zh_Hans")) return QStringLiteral("zh_CN");
    return name;
}

}   // namespace

QStringList shipped() {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("snake_*.qm")}, QDir::Files, QDir::Name))
        names << file.mid(6, file.size() - 9);
    return names;
}

QString choose(const QStringList& wanted) {
    for (QString tag : wanted) {
        tag.replace(u'-', u'_');
        // The whole tag first, then less and less of it: "fr_Latn_CA",
        // "fr_Latn", "fr".
        for (;;) {
            if (tag == QLatin1String("en")) return {};
            QString name = nearest(tag);
            if (ships(name)) return name;
            const qsizetype cut = tag.lastIndexOf(u'_');
            if (cut <= 0) break;
            tag.truncate(cut);
        }
    }
    return {};
}

void install() { use(choose(QLocale::system().uiLanguages())); }

void use(const QString& name) {
    // Kept for the whole run, as the application uses them until it ends.
    static QTranslator qt_own;
    static QTranslator game;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt_own);
    if (name.isEmpty()) return;
    if (qt_own.load(folder + QStringLiteral("qtbase_") + name + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&qt_own);
    // Installed last, so the game's own words come first.
    if (game.load(folder + QStringLiteral("snake_") + name + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&game);
    // Qt turns the windows for a right-to-left language by this text, which
    // each of the game's translations carries too.
    //: "RTL" in a language written from right to left, "LTR" in any other.
    (void)QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
}

}   // namespace language
