#pragma once
// Makes the layout data of an HTML text.
#include <memory>
#include <string>

#include "vavuzav/ui/richText/RichTextLayoutData.hpp"

namespace vavuzav::ui::richText {

class RichTextLayoutParser {
 public:
  std::shared_ptr<const RichTextLayoutData> getLayoutData(std::string text) const;
};

}  // namespace vavuzav::ui::richText
