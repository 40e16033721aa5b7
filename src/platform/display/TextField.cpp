/*
 * Measures and paints one line of text with an embedded font face. Setters that change the text,
 * format or auto-size mode store the value and then refit the field, which measures the text again
 * only in left auto-size mode. Painting composes text, border and filters in a temporary
 * transparent layer and blends that over the target, so filters see only the field's own pixels.
 * Measuring and painting step through the same code points and letter spacing, which alignment
 * relies on.
 */
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "platform/display/EmbeddedFonts.hpp"

namespace platform::display {

namespace {

// The code points of UTF-8 text; a byte that starts no valid sequence is
// U+FFFD.
std::u32string codePointsOf(const std::string& text) {
  // The lead byte gives the number of continuation bytes and the top bits, and each continuation
  // adds six bits: E2 82 AC becomes 0x2, 0x82, then 0x20AC.
  std::u32string out;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + static_cast<std::size_t>(k) >= n) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is skipped, so decoding resumes at the very next one: E2 41 yields
      // U+FFFD and then A.
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// A null face makes the field measure 0 and draw no text; the border and filters still apply.
std::shared_ptr<FontFace> faceOf(const TextField& field) {
  if (!field.embedFonts) return nullptr;
  return EmbeddedFonts::face(field.defaultTextFormat().font, field.defaultTextFormat().bold);
}

// Straight-alpha source-over with the destination first; the early return for zero alpha also
// keeps the division by oa valid.
std::uint32_t blendTextOver(std::uint32_t dst, std::uint32_t src) {
  const double sa = ((src >> 24) & 0xFFu) / 255.0;
  if (sa <= 0) return dst;
  const double da = ((dst >> 24) & 0xFFu) / 255.0;
  const double oa = sa + da * (1 - sa);
  auto mix = [&](int shift) {
    const double s = ((src >> shift) & 0xFFu) / 255.0;
    const double d = ((dst >> shift) & 0xFFu) / 255.0;
    const double v = (s * sa + d * da * (1 - sa)) / oa;
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  const auto a = static_cast<std::uint32_t>(std::lround(oa * 255.0));
  return (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

}  // namespace

void TextField::setDefaultTextFormat(const TextFormat& format) {
  format_ = format;
  fit();
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  fit();
}

void TextField::applyFontSize(double size) {
  format_.size = size;
  fit();
}

void TextField::setText(const std::string& text, bool) {
  text_ = text;
  fit();
}

double TextField::textWidth() const {
  const auto face = faceOf(*this);
  if (!face || text_.empty()) return 0;
  const std::u32string cps = codePointsOf(text_);
  double w = 0;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    w += face->advance(cps[i], format_.size);
    // Three 10-pixel advances with spacing 2 make 34, not 36.
    if (i + 1 < cps.size()) w += format_.letterSpacing;
  }
  // Negative letter spacing could push the sum below zero.
  return std::max(0.0, w);
}

// Depends on face and size only, so an empty field still gets a full line's height.
double TextField::textHeight() const {
  const auto face = faceOf(*this);
  if (!face) return 0;
  const FontFace::LineMetrics m = face->lineMetrics(format_.size);
  return m.ascender + m.descender;
}

void TextField::fit() {
  // Other modes keep the current size, so leaving auto-size does not restore an earlier one.
  if (autoSize_ != AutoSize::Left) return;
  width_ = textWidth() + 2 * kGutter;
  height_ = textHeight() + 2 * kGutter;
}

void TextField::drawInto(Bitmap& target, double tx, double ty) const {
  const int fw = static_cast<int>(std::ceil(width_));
  const int fh = static_cast<int>(std::ceil(height_));
  const int ox = static_cast<int>(std::lround(tx));
  const int oy = static_cast<int>(std::lround(ty));
  // Only the part of the field that lands in the bitmap is drawn, so a
  // field far wider than its bitmap costs no more than the bitmap.
  const int x0 = std::max(0, ox);
  const int y0 = std::max(0, oy);
  const int x1 = std::min(target.width, ox + fw);
  const int y1 = std::min(target.height, oy + fh);
  if (x1 <= x0 || y1 <= y0) return;
  // For a field at -30, 100 wide, in a 50-pixel bitmap: x0 = 0, lw = 50 and fx = 30.
  const int lw = x1 - x0;
  const int lh = y1 - y0;
  const int fx = x0 - ox;  // the layer's corner in the field
  const int fy = y0 - oy;
  Bitmap layer = Bitmap::make(lw, lh, true);
  auto at = [&](int x, int y) -> std::uint32_t& {
    return layer.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(lw) + static_cast<std::size_t>(x)];
  };
  const std::uint32_t rgb = format_.color & 0xFFFFFFu;
  if (const auto face = faceOf(*this); face && !text_.empty()) {
    const std::u32string cps = codePointsOf(text_);
    const double available = width_ - 2 * kGutter;
    const double tw = textWidth();
    double pen = kGutter;
    // With width 100 and text 60, available is 96: centred text starts at 2 + 18 = 20,
    // right-aligned at 2 + 36 = 38.
    if (format_.align == TextFormatAlign::Center) pen += (available - tw) / 2;
    if (format_.align == TextFormatAlign::Right) pen += available - tw;
    const double baseline = kGutter + face->lineMetrics(format_.size).ascender;
    for (std::size_t i = 0; i < cps.size(); ++i) {
      if (pen - fx > lw + format_.size) break;  // the rest lies beyond the layer
      const FontFace::Glyph g = face->glyph(cps[i], format_.size);
      // The pen stays fractional and is rounded per glyph, so rounding errors do not add up along
      // the line.
      const int gx = static_cast<int>(std::lround(pen)) + g.left - fx;
      const int gy = static_cast<int>(std::lround(baseline)) - g.top - fy;
      for (int y = 0; y < g.height; ++y) {
        const int py = gy + y;
        if (py < 0 || py >= lh) continue;
        for (int x = 0; x < g.width; ++x) {
          const int px = gx + x;
          if (px < 0 || px >= lw) continue;
          const std::uint8_t c = g.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
                                            static_cast<std::size_t>(x)];
          if (c != 0) at(px, py) = blendTextOver(at(px, py), (static_cast<std::uint32_t>(c) << 24) | rgb);
        }
      }
      pen += g.advance;
      if (i + 1 < cps.size()) pen += format_.letterSpacing;
    }
  }
  if (border) {
    const std::uint32_t b = 0xFF000000u | (borderColor & 0xFFFFFFu);
    for (int y = 0; y < lh; ++y) {
      for (int x = 0; x < lw; ++x) {
        // Edges are tested in field coordinates, so a side clipped away by the bitmap gets no line
        // at the cut.
        const int u = x + fx;
        const int v = y + fy;
        if (u == 0 || v == 0 || u == fw - 1 || v == fh - 1) at(x, y) = b;
      }
    }
  }
  // The border is already in the layer, so filters act on it too.
  for (const GlowFilter& f : filters) f.applyTo(layer);
  for (int y = 0; y < lh; ++y) {
    for (int x = 0; x < lw; ++x) {
      std::uint32_t& d = target.pixels[static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(target.width) +
                                       static_cast<std::size_t>(x0 + x)];
      d = blendTextOver(d, at(x, y));
    }
  }
}

}  // namespace platform::display
