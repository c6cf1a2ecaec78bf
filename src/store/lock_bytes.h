#pragma once
#include <cstdint>

// Where SQLite keeps its locks in a database file, on every system (its
// Unix and Windows layers place them alike): one byte each for "pending"
// and "reserved", then a range readers share. No page of a database may
// hold them, so the page they fall on is never written.
namespace lock_bytes {

struct Range {
    std::uint64_t start, length;
};

inline constexpr std::uint64_t pending_byte = 0x40000000;
inline constexpr Range pending{pending_byte, 1};
inline constexpr Range reserved{pending_byte + 1, 1};
inline constexpr Range shared{pending_byte + 2, 510};

}   // namespace lock_bytes
