#include "store/name_key.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include "store/case_fold.h"

namespace {

bool is_ascii(std::string_view bytes) {
    for (const char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

bool has_nul(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

// Folding ASCII only turns capitals into small letters (the usual case,
// done without Qt's conversions); both keys agree on it.
StoredName ascii_key(std::string_view name) {
    StoredName s{std::string(name), !has_nul(name)};
    for (char& ch : s.bytes)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return s;
}

// The text, when the bytes are UTF-8 (QString's conversion replaces what
// is not, so it does not come back the same).
bool utf8_text(std::string_view bytes, QString& text) {
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    text = QString::fromUtf8(raw);
    return text.toUtf8() == raw;
}

StoredName from_text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return stored_value(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

}   // namespace

StoredName name_key(std::string_view name) {
    if (is_ascii(name)) return ascii_key(name);
    QString text;
    if (!utf8_text(name, text)) return {std::string(name), false};   // matched byte for byte
    // Unicode's caseless match: fold the decomposed form, then compose.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    std::u32string folded;
    folded.reserve(std::size_t(decomposed.size()));
    for (const char32_t ch : decomposed.toUcs4()) append_case_fold(ch, folded);
    return from_text(
        QString::fromUcs4(folded.data(), qsizetype(folded.size())).normalized(QString::NormalizationForm_C));
}

StoredName old_name_key(std::string_view name) {
    if (is_ascii(name)) return ascii_key(name);
    QString text;
    if (!utf8_text(name, text)) return {std::string(name), false};
    return from_text(text.toCaseFolded());
}

StoredName stored_value(std::string_view value) {
    QString ignored;
    return {std::string(value), !has_nul(value) && (is_ascii(value) || utf8_text(value, ignored))};
}
