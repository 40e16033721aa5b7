/*
 * Moves the text into a new shared read-only record without parsing it, so malformed HTML passes
 * through unchanged.
 */
#include "vavuzav/ui/richText/RichTextLayoutParser.hpp"

#include <utility>

namespace vavuzav::ui::richText {

std::shared_ptr<const RichTextLayoutData> RichTextLayoutParser::getLayoutData(std::string text) const {
  return std::make_shared<const RichTextLayoutData>(RichTextLayoutData{std::move(text)});
}

}  // namespace vavuzav::ui::richText
