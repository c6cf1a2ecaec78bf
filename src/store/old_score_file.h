#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The score file of earlier versions of the game: an INI file with sections
// such as [scores], [level] and [links], whose keys are plain lower-case
// words, "x_" and the hex of a folded UTF-8 name, or "r_" and the hex of a
// name's raw bytes. Only entries of exactly that form are read; any other
// line, and any value that starts with '@' (the writer's tagged binary
// forms), is skipped and never decoded.
struct OldSetting {
    std::string section, key, value;
};

class OldScoreFileReader {
public:
    // One line of the file, without its line end.
    void line(std::string_view text);
    std::vector<OldSetting> entries;

private:
    std::string section_;
    bool in_section_ = false;
    bool first_ = true;
};

// Every readable entry of a whole file's text. Lines end in LF, CR LF or
// CR alone, as that version's reader took them.
std::vector<OldSetting> read_old_score_file(std::string_view text);

// The file's text in UTF-8: as it is, or decoded where it starts with the
// mark of UTF-16 (as some editors save it). Nothing when it is not text
// (it holds NUL bytes).
std::optional<std::string> old_file_text(std::string_view bytes);
