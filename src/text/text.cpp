/*
 * Builds the three kinds of Text and renders any of them into English. A message keeps its source
 * string and its argument Texts, a value keeps the text it shows, and a paragraphs Text keeps only
 * its non-empty children. english() recurses: it renders each argument to English first, picks the
 * one-form source when the count is 1, and then substitutes everything in a single pass through
 * fill.
 */
#include "text/text.h"

#include <utility>

Text::Text(TextSource source, std::vector<Text> args)
    : kind_(Kind::message), context_(source.context), source_(source.source), parts_(std::move(args)) {}

Text Text::counted(TextSource source, const char* english_one, long long n, std::vector<Text> args) {
    Text t(source, std::move(args));
    t.english_one_ = english_one;
    t.has_count_ = true;
    t.count_ = n;
    return t;
}

// Kind stays at its default, Kind::value, and the context stays "".
Text Text::value(std::string shown) {
    Text t;
    t.source_ = std::move(shown);
    return t;
}

Text Text::isolated(std::string shown) {
    Text t = value(std::move(shown));
    t.isolated_ = true;
    return t;
}

Text Text::paragraphs(std::vector<Text> parts) {
    Text t;
    t.kind_ = Kind::paragraphs;
    for (Text& p : parts) {
        // Empty parts are dropped here, so a list made only of empty parts is itself empty().
        if (!p.empty()) t.parts_.push_back(std::move(p));
    }
    return t;
}

bool Text::empty() const {
    switch (kind_) {
        case Kind::value: return source_.empty();
        case Kind::paragraphs: return parts_.empty();
        // A message is never empty, even when its source is "".
        case Kind::message: break;
    }
    return false;
}

std::string Text::fill(const std::string& source, const std::vector<std::string>& values, bool with_count,
                       long long count) {
    std::string out;
    out.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // Only a single digit is read, and only when it names an existing value. With the source
        // "Level %1 of %2" and the values {"3"}, the result is "Level 3 of %2". "%10" becomes the
        // first value followed by "0", and "%0" stays as it is.
        if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (c == '%' && next == 'n' && with_count) {
            out += std::to_string(count);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Text::english() const {
    switch (kind_) {
        case Kind::value: return source_;
        case Kind::paragraphs: {
            std::string all;
            // For the parts "A" and "B" this gives "A\n\nB". No separator is added while the text
            // so far is still empty.
            for (const Text& p : parts_) all += (all.empty() ? "" : "\n\n") + p.english();
            return all;
        }
        case Kind::message: break;
    }
    std::vector<std::string> values;
    values.reserve(parts_.size());
    for (const Text& a : parts_) values.push_back(a.english());
    // A counted Text with the source "%n apples" and the one-form "one apple" gives "one apple"
    // for 1 and "3 apples" for 3. If english_one_ is null, the main source is used for every
    // count.
    const std::string& source = has_count_ && count_ == 1 && english_one_ ? std::string(english_one_) : source_;
    return fill(source, values, has_count_, count_);
}
