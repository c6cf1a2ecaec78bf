#include "store/case_fold.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
struct Folding {
    char32_t from;
    char32_t to[3];   // unused places are zero
};

// Made at build time from the Unicode data's CaseFolding.txt, in code order.
constexpr Folding foldings[] = {
#include "case_fold_table.inc"
};
}   // namespace

void append_case_fold(char32_t ch, std::u32string& out) {
    const auto it = std::lower_bound(std::begin(foldings), std::end(foldings), ch,
                                     [](const Folding& f, char32_t c) { return f.from < c; });
    if (it == std::end(foldings) || it->from != ch) {
        out += ch;
        return;
    }
    for (const char32_t to : it->to)
        if (to != 0) out += to;
}
