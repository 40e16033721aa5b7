#pragma once
// Reads a CSS text into its rules, in order: "selector { name: value; ... }"
// with comments ("/* ... */") left out and quoted texts kept whole inside
// values. A rule without a selector or a closing brace, a declaration
// without a colon, a brace inside a block or an unclosed comment or quote
// fails with a plain-text error naming the offset.
#include <string_view>
#include <vector>

#include "vavuzav/ui/richText/RichTextStyle.hpp"

namespace vavuzav::ui::richText {

class RichTextStyleParser {
 public:
  std::vector<RichTextStyle> getStyleData(std::string_view text) const;
};

}  // namespace vavuzav::ui::richText
