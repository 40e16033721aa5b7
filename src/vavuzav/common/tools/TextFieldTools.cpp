/*
 * Shrinks a field's font step by step, measuring again after each change, until its text fits.
 */
#include "vavuzav/common/tools/TextFieldTools.hpp"

#include <cmath>
#include <string>

namespace vavuzav::common::tools {

void TextFieldTools::autoScale(platform::display::FittableTextField& field, bool html) {
  const double widthLimit = std::ceil(field.width()) - 4;
  const double heightLimit = std::ceil(field.height()) - 4;
  double size = field.defaultFontSize();
  const std::string text = field.plainText();
  while ((field.textWidth() > widthLimit || field.textHeight() > heightLimit) && size > 4) {
    // The size is applied before it is lowered, so the first pass sets the default size itself.
    const double applied = size;
    size = size - 1;
    field.applyFontSize(applied);
    field.setText(text, html);
  }
}

}  // namespace vavuzav::common::tools
