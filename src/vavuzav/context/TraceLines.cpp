/*
 * Cuts log text into pieces by passing kTracePieceUnits to the shared UTF-16 splitter.
 */
#include "vavuzav/context/TraceLines.hpp"

#include "lang/Utf16.hpp"

namespace vavuzav::context {

std::vector<std::string> splitTraceLines(std::string_view text) { return lang::splitUtf16(text, kTracePieceUnits); }

}  // namespace vavuzav::context
