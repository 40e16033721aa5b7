#pragma once
// What font fitting needs of a text field of the platform's text
// rendering: its box, its default text format's size, its text and the
// measured size of the text as set.
#include <string>

namespace platform::display {

class FittableTextField {
 public:
  virtual ~FittableTextField() = default;
  virtual double width() const = 0;
  virtual double height() const = 0;
  virtual double defaultFontSize() const = 0;
  // Sets the default format's size and applies the format to the field.
  virtual void applyFontSize(double size) = 0;
  virtual std::string plainText() const = 0;
  virtual void setText(const std::string& text, bool html) = 0;
  virtual double textWidth() const = 0;
  virtual double textHeight() const = 0;

 protected:
  FittableTextField() = default;
  FittableTextField(const FittableTextField&) = default;
  FittableTextField& operator=(const FittableTextField&) = default;
};

}  // namespace platform::display
