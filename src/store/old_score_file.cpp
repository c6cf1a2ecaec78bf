/*
 * Turns the bytes of the old score file into entries. old_file_text first brings a UTF-16 file to
 * UTF-8 and refuses text that holds NUL bytes. read_old_score_file cuts the text into lines and
 * feeds each one to an OldScoreFileReader, which carries the current section from line to line.
 * That reader keeps only entries whose section and key names decode and whose value ValueReader
 * reads back. A failing line drops only its own entry, but a bad section header drops every key up
 * to the next good header.
 */
#include "store/old_score_file.h"

#include <optional>
#include <QString>

namespace {

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Two hex digits make one byte, in either case; an empty, odd-length or non-hex string gives
// nothing, so "x_" alone is no name.
std::optional<std::string> unhex(std::string_view h) {
    if (h.empty() || h.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(h.size() / 2);
    for (std::size_t i = 0; i < h.size(); i += 2) {
        const int hi = hex_digit(h[i]), lo = hex_digit(h[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

bool plain_word(std::string_view s) {
    // The first character must be a lower-case letter and the rest lower-case letters or digits:
    // "level2" passes, "2level" and "Level" do not.
    if (s.empty() || s[0] < 'a' || s[0] > 'z') return false;
    for (char ch : s)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

// A section or key as the old store spelled it: a plain word, or "x_"/"r_"
// and hex. "r_" only ever appears on keys.
std::optional<std::string> name_of(std::string_view spelled, bool raw_allowed) {
    if (plain_word(spelled)) return std::string(spelled);
    // Sections are called with raw_allowed false, so a header such as [r_41] is dropped.
    if (spelled.starts_with("x_") || (raw_allowed && spelled.starts_with("r_"))) return unhex(spelled.substr(2));
    return std::nullopt;
}

// A value as the old store's writer (QSettings) wrote text: quoted where it
// had to be, with C-style escapes; unquoted commas separate the parts of a
// list, which the old store read back joined by ", ".
class ValueReader {
public:
    explicit ValueReader(std::string_view v) : v_(v) {}

    std::optional<std::string> read() {
        // The loop stops as soon as ok_ is cleared, and a ';' outside quotes ends the value.
        for (i_ = 0; i_ < v_.size() && ok_; ++i_) {
            if (!quoted_ && v_[i_] == ';') break;   // a comment to the end of the line
            take(v_[i_]);
        }
        // An unclosed quote or a bad escape drops the whole entry rather than keep part of it.
        if (quoted_ || !ok_) return std::nullopt;
        flush();
        QString out;
        // The value a, b,c reads back as "a, b, c": each comma starts a new part, and the blank
        // that opens a part is dropped.
        for (std::size_t p = 0; p < parts_.size(); ++p) out += (p ? QStringLiteral(", ") : QString()) + parts_[p];
        const QByteArray bytes = out.toUtf8();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

private:
    void take(char ch) {
        // A backslash starts an escape both inside and outside quotes.
        if (ch == '\\') {
            escape();
        } else if (quoted_) {
            if (ch == '"') quoted_ = false;
            else run_ += ch;
        } else if (ch == '"') {
            flush();
            quoted_ = true;
        } else if (is_blank(ch)) {
            flush();
            blanks_ += QLatin1Char(ch);
        } else if (ch == ',') {
            flush();
            blanks_.clear();
            parts_.emplace_back();
        } else {
            if (!blanks_.isEmpty()) flush();
            run_ += ch;
        }
    }

    void escape() {
        // After this step v_[i_] is the escape's letter, and read's ++i_ then moves past it.
        if (++i_ == v_.size()) {
            ok_ = false;   // would have joined the next line
            return;
        }
        // Bytes before the escape are decoded first, so the escaped character is not mixed into
        // raw UTF-8.
        flush();
        const char e = v_[i_];
        // simple[k] stands for meaning[k], so \n gives a newline and \" a quote.
        static constexpr std::string_view simple = "abfnrtv\"'?\\";
        static constexpr std::string_view meaning = "\a\b\f\n\r\t\v\"'?\\";
        if (const auto at = simple.find(e); at != std::string_view::npos) {
            put(QString(QChar(meaning[at])));
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            numeric(e == 'x');
        } else {
            ok_ = false;
        }
    }

    // The writer follows a numeric escape by another escape where a digit
    // comes next, so every digit here belongs to it.
    void numeric(bool hex) {
        const unsigned base = hex ? 16 : 8;
        // \x reads the digits after the x, while an octal escape starts at the digit itself.
        std::size_t j = hex ? i_ + 1 : i_;
        unsigned code = 0;
        std::size_t digits = 0;
        for (; j < v_.size(); ++j, ++digits) {
            const int d = hex_digit(v_[j]);
            if (d < 0 || unsigned(d) >= base) break;
            code = code * base + unsigned(d);
            // A code above 0xffff would not fit one UTF-16 unit, so the entry is refused.
            if (code > 0xffff) {
                ok_ = false;
                return;
            }
        }
        // A \x with no hex digit after it fails.
        ok_ = digits > 0;
        if (ok_) put(QString(QChar(static_cast<char16_t>(code))));
        // i_ is left on the last digit, so read's ++i_ continues right after it: in \x41z, j stops
        // at z and i_ points at the 1.
        i_ = j - 1;
    }

    void put(const QString& text) {
        // Held blanks join only a part that already has text, so blanks after a comma or at the
        // start are lost.
        if (!parts_.back().isEmpty()) parts_.back() += blanks_;
        blanks_.clear();
        parts_.back() += text;
    }
    // Raw bytes waiting to be decoded as UTF-8.
    void flush() {
        // Runs are decoded as UTF-8 in one piece, so a multi-byte character split across several
        // take calls stays whole.
        if (!run_.empty()) put(QString::fromUtf8(run_.data(), static_cast<qsizetype>(run_.size())));
        run_.clear();
    }

    std::string_view v_;
    std::size_t i_ = 0;
    // The vector starts with one empty part, so put and read can always use back().
    std::vector<QString> parts_ = std::vector<QString>(1);
    QString blanks_;   // unquoted blanks, kept only if more of the part follows
    std::string run_;
    bool quoted_ = false;
    bool ok_ = true;
};

std::optional<std::string> value_of(std::string_view v) { return ValueReader(v).read(); }

}   // namespace

void OldScoreFileReader::line(std::string_view text) {
    // The mark that says the text is UTF-8; some editors write it twice.
    while (first_ && text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    // Only the very first line may carry the mark, and first_ is cleared even when that line turns
    // out empty.
    first_ = false;
    text = trimmed(text);
    if (text.empty()) return;
    if (text.front() == '[') {
        const auto close = text.find(']');
        // A header needs a closing bracket, a good name and nothing but blanks after it, so
        // "[scores] ; note" turns the section off.
        const auto name = close == std::string_view::npos ? std::nullopt : name_of(text.substr(1, close - 1), false);
        in_section_ = name && trimmed(text.substr(close + 1)).empty();
        if (in_section_) section_ = *name;
        return;
    }
    // Lines before any good header, or after a bad one, are skipped.
    if (!in_section_) return;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return;
    const auto key = name_of(trimmed(text.substr(0, equals)), true);
    const std::string_view spelled = trimmed(text.substr(equals + 1));
    if (!key || spelled.starts_with('@')) return;
    // Each entry takes the section in force when its line was read, and duplicate keys all stay,
    // in file order.
    if (auto value = value_of(spelled)) entries.push_back({section_, *key, std::move(*value)});
}

std::vector<OldSetting> read_old_score_file(std::string_view text) {
    OldScoreFileReader reader;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        reader.line(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // A CR LF pair counts as one line end, so no empty line is fed between its two characters.
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return std::move(reader.entries);
}

std::optional<std::string> old_file_text(std::string_view bytes) {
    const bool little = bytes.starts_with("\xff\xfe"), big = bytes.starts_with("\xfe\xff");
    if (little || big) {
        bytes.remove_prefix(2);
        std::u16string units;
        // Bytes are paired into 16-bit units in the order the mark gives, and a lone last byte is
        // left out.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
            units += char16_t(little ? (b << 8 | a) : (a << 8 | b));
        }
        const QByteArray utf8 = QString::fromUtf16(units.data(), qsizetype(units.size())).toUtf8();
        bytes = std::string_view(utf8.constData(), std::size_t(utf8.size()));
        // The NUL check waits until after decoding, because UTF-16 text is full of zero bytes
        // before it.
        if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
        return std::string(bytes);
    }
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(bytes);
}
