#pragma once
// One font file's outlines, rasterised by FreeType: the line metrics and
// each glyph's advance and coverage at a pixel size. A code point that the
// face lacks is drawn as the face's missing-glyph box, with its advance.
// Faces are opened once per file and kept; a file that cannot be opened
// gives no face. Single-threaded, as the display is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class FontFace {
 public:
  struct LineMetrics {
    double ascender = 0;   // above the baseline, in pixels
    double descender = 0;  // below it, in pixels (zero or more)
  };
  struct Glyph {
    double advance = 0;  // pen movement, in pixels
    int left = 0;        // coverage's left edge from the pen
    int top = 0;         // coverage's top edge above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // row by row, 0..255
  };

  // Null when the file does not open as a font.
  static std::shared_ptr<FontFace> open(const std::string& file);

  LineMetrics lineMetrics(double size) const;
  double advance(char32_t codePoint, double size) const;
  Glyph glyph(char32_t codePoint, double size) const;

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::display
