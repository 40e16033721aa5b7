/*
 * Measures and draws text with a real font, then checks the glow filter on a bitmap with a single
 * coloured pixel. A helper registers the font and returns a field with its format set; the tests
 * give it a text, size it and draw it into a bitmap, whose alpha tells where ink landed. The font
 * has to be registered under the name the format uses, as an unknown name measures 0 and draws
 * nothing. Glyph sizes are checked by range, and exact numbers are used only where they follow
 * from other measurements.
 */
#include "platform/display/TextField.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/display/EmbeddedFonts.hpp"
#include "platform/display/GlowFilter.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::EmbeddedFonts;
using platform::display::GlowFilter;
using platform::display::TextField;
using platform::display::TextFormat;
using platform::display::TextFormatAlign;

constexpr const char* kFont = "Test Sans";

// These tests need the DejaVu files at these paths. Each call to field() registers the same name
// again.
void registerFont() {
  EmbeddedFonts::registerFont(kFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TextField field(double size, TextFormatAlign align = TextFormatAlign::Left, double spacing = 0) {
  registerFont();
  TextFormat f;
  f.font = kFont;
  f.size = size;
  f.color = 0x112233;
  f.align = align;
  f.letterSpacing = spacing;
  TextField t;
  t.setDefaultTextFormat(f);
  return t;
}

std::uint32_t alphaOf(std::uint32_t p) { return p >> 24; }

// The leftmost and rightmost columns holding ink.
std::pair<int, int> inkColumns(const Bitmap& b) {
  // Without any ink the result stays {width, -1}, so the right column lies before the left one.
  int lo = b.width, hi = -1;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if (alphaOf(b.pixels[static_cast<std::size_t>(y * b.width + x)]) != 0) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  }
  return {lo, hi};
}

TEST(TextField, MeasuresWithTheGutterAndSizesItselfToItsText) {
  TextField t = field(24);
  EXPECT_EQ(t.width(), 100);
  EXPECT_EQ(t.height(), 100);
  t.setText("");
  EXPECT_EQ(t.textWidth(), 0);
  t.setText("Hello");
  const double w = t.textWidth();
  const double h = t.textHeight();
  EXPECT_GT(w, 40);
  EXPECT_LT(w, 80);
  EXPECT_GT(h, 24);
  EXPECT_LT(h, 32);
  t.setAutoSize(TextField::AutoSize::Left);
  // The gutter adds 4 to the text's size in each direction.
  EXPECT_EQ(t.width(), w + 4);
  EXPECT_EQ(t.height(), h + 4);
  // Letter spacing comes after every character but the last.
  TextField spaced = field(24, TextFormatAlign::Left, -1);
  // Five letters have four gaps, so a spacing of -1 takes 4 off the width.
  spaced.setText("Hello");
  EXPECT_EQ(spaced.textWidth(), w - 4);
  // Bold is a face of its own.
  TextFormat bold = t.defaultTextFormat();
  bold.bold = true;
  t.setDefaultTextFormat(bold);
  EXPECT_NE(t.textWidth(), w);
}

TEST(TextField, DrawsInkInTheFormatsColourAndOnlyWithEmbeddedFonts) {
  TextField t = field(24);
  t.setText("Hi");
  t.setAutoSize(TextField::AutoSize::Left);
  Bitmap b = Bitmap::make(static_cast<int>(std::ceil(t.width())), static_cast<int>(std::ceil(t.height())), true);
  t.drawInto(b, 0, 0);
  int solid = 0;
  for (std::uint32_t p : b.pixels) {
    // Only fully opaque pixels are compared; those on a glyph's edge are partly covered.
    if (alphaOf(p) == 255) {
      ++solid;
      EXPECT_EQ(p & 0xFFFFFFu, 0x112233u);
    }
  }
  EXPECT_GT(solid, 20);
  // Nothing inside the gutter.
  for (int y = 0; y < b.height; ++y) EXPECT_EQ(alphaOf(b.pixels[static_cast<std::size_t>(y * b.width)]), 0u);

  TextField unknown = field(24);
  TextFormat f = unknown.defaultTextFormat();
  f.font = "Nowhere";
  unknown.setDefaultTextFormat(f);
  unknown.setText("Hi");
  EXPECT_EQ(unknown.textWidth(), 0);
  Bitmap empty = Bitmap::make(50, 50, true);
  unknown.drawInto(empty, 0, 0);
  EXPECT_EQ(empty, Bitmap::make(50, 50, true));
}

TEST(TextField, CentresWithinItsWidthAndClipsToItsBitmap) {
  TextField t = field(20, TextFormatAlign::Center);
  t.setWidth(200);
  t.setText("ab");
  Bitmap b = Bitmap::make(200, 40, true);
  t.drawInto(b, 0, 0);
  const auto [lo, hi] = inkColumns(b);
  // Compares the empty columns left of the ink with those right of it. A few pixels of difference
  // are allowed, as glyphs carry uneven space at their sides.
  EXPECT_LE(std::abs((lo - 0) - (199 - hi)), 3);
  // A field far wider than its bitmap draws the part that lands in it.
  TextField wide = field(20);
  wide.setText(std::string(5000, 'W'));
  wide.setAutoSize(TextField::AutoSize::Left);
  EXPECT_GT(wide.width(), 50000);
  Bitmap small = Bitmap::make(64, 32, true);
  wide.drawInto(small, 0, 0);
  // Ink in column 63, the last one, shows that the text was cut at the bitmap's edge and not
  // dropped.
  EXPECT_EQ(inkColumns(small).second, 63);
}

TEST(GlowFilter, ABoxBlurOfTheAlphaUnderTheDrawing) {
  Bitmap b = Bitmap::make(5, 5, true);
  // Index 12 is the pixel (2, 2), the centre of the 5 x 5.
  b.pixels[12] = 0xFFFF0000u;
  GlowFilter g;
  g.color = 0x00FF00;
  g.alpha = 1;
  // A 3 x 3 box spreads the alpha of 255 over nine pixels: 255 / 9 is 28, or 0x1C.
  g.blurX = 3;
  g.blurY = 3;
  g.strength = 1;
  g.quality = 1;
  g.applyTo(b);
  EXPECT_EQ(b.pixels[12], 0xFFFF0000u);
  // Each of the 3 x 3 around it: a ninth of the alpha, in the glow's colour.
  for (int i : {6, 7, 8, 11, 13, 16, 17, 18}) EXPECT_EQ(b.pixels[static_cast<std::size_t>(i)], 0x1C00FF00u) << i;
  EXPECT_EQ(b.pixels[0], 0u);
  // The strength scales and clamps.
  Bitmap c = Bitmap::make(5, 5, true);
  c.pixels[12] = 0xFFFF0000u;
  // Sixteen times a ninth of 255 is about 453, which is held at 255.
  g.strength = 16;
  g.applyTo(c);
  EXPECT_EQ(c.pixels[6], 0xFF00FF00u);
}

}  // namespace
