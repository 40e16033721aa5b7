#pragma once
// How the log sink cuts a line before writing it: pieces of at most 3,999
// 16-bit code units, in order; the last piece holds the rest, and an empty
// line is one empty piece. A cut never splits a surrogate pair (that piece
// ends one unit early).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::context {

inline constexpr std::size_t kTracePieceUnits = 3999;

std::vector<std::string> splitTraceLines(std::string_view text);

}  // namespace vavuzav::context
