#pragma once
#include <string>
#include <string_view>

// How the store keeps a name (application, section or key), so that names a
// player calls the same address one entry: text in Unicode's composed form
// (NFC) with letter case fully folded ("STRASSE" and "Straße" alike), and
// "café" the same whether its accent was typed as one character or two.
// A name that is not UTF-8 cannot be folded: it is kept as its exact bytes,
// as a blob, and matches byte for byte. Text and blobs never compare equal.
struct StoredName {
    std::string bytes;
    bool text = true;
    bool operator==(const StoredName&) const = default;
    auto operator<=>(const StoredName&) const = default;
};

StoredName name_key(std::string_view name);

// The longest name or value the store keeps, in characters: as long as the
// score window's name box takes. A longer one is refused as input; the
// store is not touched.
inline constexpr std::size_t longest_text = 32767;
// Whether a text is longer than that (or than four bytes a character).
bool too_long(std::string_view text);

// The key earlier versions of the store kept: Qt's simple case folding,
// without normalisation. Stores written so are carried to name_key once.
StoredName old_name_key(std::string_view name);

// A value as the store keeps it: text where SQLite can hold it as text, else
// its exact bytes as a blob.
StoredName stored_value(std::string_view value);
