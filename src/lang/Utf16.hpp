#pragma once
// Text is UTF-8 std::string everywhere. The few places whose rules count or
// compare 16-bit code units (log line splitting, the default text ordering,
// width conversion) go through these helpers. Invalid UTF-8 bytes count as
// one unit each (U+FFFD) so counting never fails.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

// Number of UTF-16 code units the text would occupy.
std::size_t utf16Length(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
// Lone surrogates are written as U+FFFD.
std::string fromUtf16(std::u16string_view utf16);
// Ordering by 16-bit code units: negative, zero or positive.
int compareUtf16(std::string_view a, std::string_view b);
// Cuts the text into pieces of at most maxUnits code units each. A cut never
// splits a surrogate pair: such a piece ends one unit early.
std::vector<std::string> splitUtf16(std::string_view utf8, std::size_t maxUnits);

}  // namespace lang
