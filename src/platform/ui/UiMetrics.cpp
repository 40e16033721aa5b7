/*
 * Estimates text width from UTF-16 units: "abc" at size 10 gives 18.
 */
#include "platform/ui/UiMetrics.hpp"

#include "lang/Utf16.hpp"

namespace platform::ui {

double UiMetrics::textWidth(std::string_view text, double fontSize) {
  return static_cast<double>(lang::utf16Length(text)) * fontSize * kCharacterWidth;
}

}  // namespace platform::ui
