#include "store/name_key.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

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

// Unicode's stream-safe form: no more than 30 non-starters (combining
// marks) in a row, a COMBINING GRAPHEME JOINER put between longer runs.
// Putting marks in their canonical order costs the square of a run's length;
// so bounded, a name of any length is keyed in time that grows with its
// length. Real names never have such runs, so their keys do not change.
constexpr int longest_run = 30;
constexpr char32_t grapheme_joiner = 0x034f;

// How many non-starters a code point's canonical decomposition begins and
// ends with, and whether it is made of nothing else.
struct NonStarters {
    int leading = 0, trailing = 0;
    bool only = false;
};

void decompose(char32_t ch, std::u32string& out) {
    if (ch < 0x80 || QChar::decompositionTag(ch) != QChar::Canonical) {
        out += ch;
        return;
    }
    for (const char32_t part : QChar::decomposition(ch).toUcs4()) decompose(part, out);
}

NonStarters non_starters(char32_t ch) {
    if (ch < 0x300) return {};   // Latin-1 and its neighbours decompose to a starter first
    std::u32string parts;
    decompose(ch, parts);
    NonStarters n;
    while (std::size_t(n.leading) < parts.size() && QChar::combiningClass(parts[std::size_t(n.leading)]) != 0) {
        ++n.leading;
    }
    n.only = std::size_t(n.leading) == parts.size();
    while (!n.only && std::size_t(n.trailing) < parts.size() &&
           QChar::combiningClass(parts[parts.size() - 1 - std::size_t(n.trailing)]) != 0) {
        ++n.trailing;
    }
    return n;
}

std::u32string stream_safe(const QString& text) {
    std::u32string out;
    int run = 0;
    for (const char32_t ch : text.toUcs4()) {
        const NonStarters n = non_starters(ch);
        if (run + n.leading > longest_run) {
            out += grapheme_joiner;
            run = 0;
        }
        out += ch;
        run = n.only ? run + n.leading : n.trailing;
    }
    return out;
}

// Qt puts a string in a normal form in place, moving the rest of the string
// at each character it changes: the square of the length for a name of
// such characters. So the form is made piece by piece, each piece short,
// cut only where no character after the cut can combine with one before
// it: before a starter (a character whose decomposition begins with one
// that combines with nothing before it), which for the composed form must
// not be the second half of any composition either (Hangul's vowels and
// trailing consonants, a few vowel signs).
bool second_of_a_composition(char32_t ch) {
    static const std::vector<bool> seconds = [] {
        std::vector<bool> all(0x30000, false);
        for (char32_t c = 0x1161; c <= 0x11c2; ++c) all[c] = true;   // Hangul vowels and trailing consonants
        for (char32_t c = 0xc0; c < all.size(); ++c) {
            if (QChar::decompositionTag(c) != QChar::Canonical) continue;
            const QList<uint> parts = QChar::decomposition(c).toUcs4();
            if (parts.size() == 2 && parts[1] < all.size() && QChar::combiningClass(parts[1]) == 0)
                all[parts[1]] = true;
        }
        return all;
    }();
    return ch < seconds.size() && seconds[ch];
}

QString normalized_in_pieces(const std::u32string& text, QString::NormalizationForm form) {
    constexpr std::size_t piece = 64;
    QString out;
    out.reserve(qsizetype(text.size()));
    std::size_t from = 0;
    auto flush = [&](std::size_t to) {
        out += QString::fromUcs4(text.data() + from, qsizetype(to - from)).normalized(form);
        from = to;
    };
    std::u32string parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i - from < piece) continue;
        parts.clear();
        decompose(text[i], parts);
        const bool starter = QChar::combiningClass(parts.front()) == 0;
        if (starter && (form == QString::NormalizationForm_D || !second_of_a_composition(parts.front()))) flush(i);
    }
    flush(text.size());
    return out;
}

StoredName from_text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return stored_value(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

}   // namespace

StoredName name_key(std::string_view name) {
    if (is_ascii(name)) return ascii_key(name);
    QString text;
    // A name longer than any the store takes is never looked up: kept as
    // it is, it costs nothing to key.
    if (too_long(name)) return stored_value(name);
    if (!utf8_text(name, text)) return {std::string(name), false};   // matched byte for byte
    // Unicode's caseless match: fold the decomposed form, then compose.
    const QString decomposed = normalized_in_pieces(stream_safe(text), QString::NormalizationForm_D);
    std::u32string folded;
    folded.reserve(std::size_t(decomposed.size()));
    for (const char32_t ch : decomposed.toUcs4()) append_case_fold(ch, folded);
    return from_text(normalized_in_pieces(folded, QString::NormalizationForm_C));
}

bool too_long(std::string_view text) {
    if (text.size() <= longest_text) return false;
    if (text.size() > 4 * longest_text) return true;
    std::size_t n = 0;
    for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    return n > longest_text;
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
