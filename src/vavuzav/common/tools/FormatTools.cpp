#include "vavuzav/common/tools/FormatTools.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "lang/NumberText.hpp"

namespace vavuzav::common::tools {

namespace {

// Every finite double has at most 1074 fractional digits, so this many
// digits write its exact value; the rounding below then works on exact
// decimals and never suffers from a double rounding.
constexpr int kExactDigits = 1074;

// The magnitude's exact decimal text with at least minDigits fractional
// digits. A double m * 2^e (53-bit m) has at most 53 - e fractional binary
// digits, and as many decimal ones, so printing that many is already exact:
// the common small numbers need a few dozen digits, not a thousand.
std::string exactMagnitude(double x, int minDigits) {
  int exponent = 0;
  (void)std::frexp(x, &exponent);
  const int exact = x == 0 ? 0 : std::clamp(53 - exponent, 0, kExactDigits);
  const int precision = std::max(minDigits, exact);
  std::vector<char> buf(330 + static_cast<std::size_t>(precision));
  std::snprintf(buf.data(), buf.size(), "%.*f", precision, std::fabs(x));
  return std::string(buf.data());
}

}  // namespace

std::string FormatTools::toFormatedString(double x, lang::Int digits, bool trim) {
  if (!std::isfinite(x)) return lang::numberToText(x);
  digits = std::clamp<lang::Int>(digits, 0, 100);
  std::string exact = exactMagnitude(x, static_cast<int>(digits) + 1);
  const std::size_t point = exact.find('.');
  std::string whole = exact.substr(0, point);
  std::string frac = exact.substr(point + 1);
  const bool roundUp = frac[static_cast<std::size_t>(digits)] >= '5';
  std::string kept = whole + frac.substr(0, static_cast<std::size_t>(digits));
  if (roundUp) {
    std::size_t i = kept.size();
    while (i > 0) {
      --i;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
      if (i == 0) kept.insert(kept.begin(), '1');
    }
  }
  std::string text = kept.substr(0, kept.size() - static_cast<std::size_t>(digits));
  if (digits > 0) text += "." + kept.substr(kept.size() - static_cast<std::size_t>(digits));
  if (trim && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (x < 0 && !zero) ? "-" + text : text;
}

}  // namespace vavuzav::common::tools
