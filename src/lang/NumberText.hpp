#pragma once
// The one number-to-text routine used by every text form of the client
// (error messages, enumeration texts, logs, JSON keys written as text).
// Integral values print without a fraction, other values in their shortest
// round-trip form, laid out as the scripting runtimes print numbers:
// 17.8 -> "17.8", 1e21 -> "1e+21", 1e-7 -> "1e-7", -0 -> "0", NaN -> "NaN".
#include <cstdint>
#include <string>

namespace lang {

std::string numberToText(double value);
std::string intToText(std::int64_t value);

}  // namespace lang
