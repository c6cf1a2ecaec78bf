#include "qt/language/words.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// %1 to %9 put in from `values` in one pass, so a value that holds a %
// stays as it is.
QString fill(const QString& source, const QStringList& values) {
    QString out;
    out.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        const int index = next.unicode() - '1';
        if (c == u'%' && index >= 0 && index < 9 && index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// In a language written from right to left, a value such as a path is put
// in as an isolate (first strong isolate ... pop directional isolate), so
// that its own letters give its direction and the text around it does not
// move its "/" or "." to the other end.
QString value_words(const Text& text) {
    QString shown = QString::fromStdString(text.source());
    const bool right_to_left =
        QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    if (!text.is_isolated() || !right_to_left || shown.isEmpty()) return shown;
    return QChar(0x2068) + shown + QChar(0x2069);
}

QString message_words(const Text& text) {
    QStringList values;
    for (const Text& part : text.parts()) values << words(part);
    const int n = text.has_count() ? static_cast<int>(text.count()) : -1;
    const QByteArray source = QByteArray::fromStdString(text.source());
    QString chosen = QCoreApplication::translate(text.context(), source.constData(), nullptr, n);
    if (text.has_count() && text.count() == 1 && text.english_one()) {
        // No translation has it (English): the English for one, which the
        // source, written for any other count, is not.
        QString untranslated = QString::fromUtf8(source);
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
        if (chosen == untranslated)
            chosen = QString::fromUtf8(text.english_one()).replace(QStringLiteral("%n"), QStringLiteral("1"));
    }
    return fill(chosen, values);
}

}   // namespace

QString words(const Text& text) {
    switch (text.kind()) {
        case Text::Kind::value: return value_words(text);
        case Text::Kind::paragraphs: {
            QStringList all;
            for (const Text& part : text.parts()) all << words(part);
            return all.join(QStringLiteral("\n\n"));
        }
        case Text::Kind::message: break;
    }
    return message_words(text);
}

QString words(TextSource source, const QStringList& values) {
    return fill(QCoreApplication::translate(source.context, source.source), values);
}

QString caption_words(const char* context, const std::string& english) {
    if (english.empty()) return {};
    return QCoreApplication::translate(context, english.c_str());
}
