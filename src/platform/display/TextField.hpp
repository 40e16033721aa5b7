#pragma once
// A single-line text field drawn with the application's embedded fonts
// (EmbeddedFonts; a font name that is not registered draws nothing and
// measures 0). The text is laid out in one line, without wrapping, inside a
// gutter of 2 pixels on every side: its width is the sum of the glyph
// advances plus the format's letter spacing after each character but the
// last, its height the face's ascender plus descender at the size. A new
// field is 100 x 100. With auto-size Left the field takes the text's size
// plus the gutters, keeping its left edge. Filters (glows) apply to what the
// field draws, within the field's rectangle; the optional border is one
// pixel inside it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/FittableTextField.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/TextFormat.hpp"

namespace platform::display {

class TextField final : public FittableTextField {
 public:
  static constexpr double kGutter = 2;
  enum class AutoSize { None, Left };

  TextField() = default;

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double w) { width_ = w; }
  void setHeight(double h) { height_ = h; }

  const TextFormat& defaultTextFormat() const noexcept { return format_; }
  // The format of the whole text from now on.
  void setDefaultTextFormat(const TextFormat& format);
  const std::string& text() const noexcept { return text_; }
  void setText(const std::string& text) { setText(text, false); }
  AutoSize autoSize() const noexcept { return autoSize_; }
  void setAutoSize(AutoSize a);

  bool embedFonts = true;
  bool wordWrap = false;
  bool multiline = false;
  bool border = false;
  std::uint32_t borderColor = 0x000000;
  std::vector<GlowFilter> filters;

  // Draws the field into the bitmap with its top-left corner at (tx, ty)
  // (rounded to whole pixels), over what the bitmap holds.
  void drawInto(Bitmap& target, double tx, double ty) const;

  // --- FittableTextField
  double defaultFontSize() const override { return format_.size; }
  void applyFontSize(double size) override;
  std::string plainText() const override { return text_; }
  // Rich text is taken as it stands: these fields are never given markup.
  void setText(const std::string& text, bool html) override;
  double textWidth() const override;
  double textHeight() const override;

 private:
  void fit();

  double width_ = 100;
  double height_ = 100;
  TextFormat format_;
  std::string text_;
  AutoSize autoSize_ = AutoSize::None;
};

}  // namespace platform::display
