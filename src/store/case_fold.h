#pragma once
#include <string>

// Unicode's full case folding (CaseFolding.txt, statuses C and F): the form
// in which names that differ only in letter case are the same, "ß" and
// "ss" included. Folding is stable across Unicode versions for every
// character already assigned, so a stored name keeps its folded form.
void append_case_fold(char32_t ch, std::u32string& out);
