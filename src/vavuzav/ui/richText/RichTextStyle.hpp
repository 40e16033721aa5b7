#pragma once
// One rule of a rich text's style sheet: its selector and its declarations
// in the order they were written (names and values trimmed, values
// otherwise as written).
#include <string>
#include <vector>

namespace vavuzav::ui::richText {

struct RichTextDeclaration {
  std::string name;
  std::string value;
  bool operator==(const RichTextDeclaration&) const = default;
};

struct RichTextStyle {
  std::string selector;
  std::vector<RichTextDeclaration> declarations;
  bool operator==(const RichTextStyle&) const = default;
};

}  // namespace vavuzav::ui::richText
