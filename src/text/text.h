#pragma once
#include <string>
#include <vector>

// A text the player sees, kept as its English source and its values apart
// ("New game, level %1" and the level), so that the Qt layer can put the
// whole into the player's language where it is shown, never glued from
// pieces. The game logic makes, keeps and tests these in English.

// The English source of a text and the context a translator sees it in (the
// window or concern it belongs to). lupdate reads TR as Qt's
// QT_TRANSLATE_NOOP, TR_N as QT_TRANSLATE_N_NOOP (a text with a count) and
// TR_CAPTION as QT_TRANSLATE_NOOP too (scripts/update-translations); a
// "//:" comment just before one is a note to translators.
struct TextSource {
    const char* context;
    const char* source;
};
#define TR(context, source) (TextSource{context, source})
#define TR_N(context, source) (TextSource{context, source})
// A caption of the design: the model keeps the English, and the view that
// shows the control translates it in the context given here.
#define TR_CAPTION(context, source) (source)

class Text {
public:
    enum class Kind { message, value, paragraphs };

    Text() = default;
    // A message: its source, with %1 to %9 standing for `args` in order.
    Text(TextSource source, std::vector<Text> args = {});
    // A message with a count: %n stands for `n`, and each language chooses
    // the form that goes with it. The source is the English for any count
    // but one; `english_one` is the English for one.
    static Text counted(TextSource source, const char* english_one, long long n, std::vector<Text> args = {});
    // Shown as it is, in every language: a name, a number, a file name, the
    // system's own words.
    static Text value(std::string shown);
    // A value shown as it is, and kept whole in its own direction inside a
    // right-to-left text: a path, a file name, a command, the system's own
    // words (a path that starts with "/" would otherwise be shown with the
    // "/" at its other end).
    static Text isolated(std::string shown);
    // Paragraphs, one after another; the empty ones are left out.
    static Text paragraphs(std::vector<Text> parts);

    // The text in English, as the design writes it.
    std::string english() const;
    bool empty() const;

    Kind kind() const { return kind_; }
    const char* context() const { return context_; }
    // The message's source; a value's text.
    const std::string& source() const { return source_; }
    const char* english_one() const { return english_one_; }
    bool has_count() const { return has_count_; }
    bool is_isolated() const { return isolated_; }
    long long count() const { return count_; }
    // A message's values, or the paragraphs.
    const std::vector<Text>& parts() const { return parts_; }

    // What the source says with its values put in: %1 to %9 by `values`,
    // %n by `count` (when `with_count`), in one pass, so a value that holds
    // a % stays as it is. Any other % stays too.
    static std::string fill(const std::string& source, const std::vector<std::string>& values, bool with_count,
                            long long count);

private:
    Kind kind_ = Kind::value;
    const char* context_ = "";
    std::string source_;
    const char* english_one_ = nullptr;
    bool has_count_ = false;
    bool isolated_ = false;
    long long count_ = 0;
    std::vector<Text> parts_;
};
