#pragma once
// The layout data of a rich text: the HTML text, kept whole; the rich-text
// view lays it out when it shows it.
#include <string>

namespace vavuzav::ui::richText {

struct RichTextLayoutData {
  std::string html;
};

}  // namespace vavuzav::ui::richText
