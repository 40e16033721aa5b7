#include "platform/display/GlowFilter.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform::display {

namespace {

// One box pass along rows (step 1) or columns (step width), the window
// centred on the pixel (an even window reaches one further back).
void boxPass(std::vector<double>& a, int width, int height, int window, bool alongRows) {
  if (window <= 1) return;
  const int before = window / 2;
  const int after = window - before - 1;
  const int lines = alongRows ? height : width;
  const int length = alongRows ? width : height;
  std::vector<double> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> double& {
      const int x = alongRows ? i : l;
      const int y = alongRows ? l : i;
      return a[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    };
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
    double sum = 0;
    for (int i = -before; i <= after; ++i) {
      if (i >= 0 && i < length) sum += line[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < length; ++i) {
      at(i) = sum / window;
      const int out = i - before;
      const int in = i + after + 1;
      if (out >= 0 && out < length) sum -= line[static_cast<std::size_t>(out)];
      if (in >= 0 && in < length) sum += line[static_cast<std::size_t>(in)];
    }
  }
}

int windowOf(double blur) { return std::max(1, static_cast<int>(std::lround(blur))); }

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

}  // namespace

void GlowFilter::applyTo(Bitmap& bitmap) const {
  const int w = bitmap.width;
  const int h = bitmap.height;
  if (w <= 0 || h <= 0) return;
  const std::size_t n = bitmap.pixels.size();
  std::vector<double> source(n);
  for (std::size_t i = 0; i < n; ++i) source[i] = channel(bitmap.pixels[i], 24) / 255.0;
  std::vector<double> blurred = source;
  if (inner) {
    for (double& v : blurred) v = 1 - v;
  }
  for (int pass = 0; pass < std::max(1, quality); ++pass) {
    boxPass(blurred, w, h, windowOf(blurX), true);
    boxPass(blurred, w, h, windowOf(blurY), false);
  }
  const double gr = channel(color, 16) / 255.0;
  const double gg = channel(color, 8) / 255.0;
  const double gb = channel(color, 0) / 255.0;
  for (std::size_t i = 0; i < n; ++i) {
    double glow = std::clamp(blurred[i] * strength, 0.0, 1.0) * alpha;
    const std::uint32_t p = bitmap.pixels[i];
    const double sa = source[i];
    const double sr = channel(p, 16) / 255.0;
    const double sg = channel(p, 8) / 255.0;
    const double sb = channel(p, 0) / 255.0;
    double oa = 0, orr = 0, og = 0, ob = 0;
    if (inner) {
      glow *= sa;  // only within the drawing
      if (knockout) {
        oa = glow;
        orr = gr;
        og = gg;
        ob = gb;
      } else {
        oa = sa;
        const double mix = sa > 0 ? glow / sa : 0;
        orr = sr * (1 - mix) + gr * mix;
        og = sg * (1 - mix) + gg * mix;
        ob = sb * (1 - mix) + gb * mix;
      }
    } else if (knockout) {
      // The glow where the drawing is not.
      oa = glow * (1 - sa);
      orr = gr;
      og = gg;
      ob = gb;
    } else {
      // The drawing over its glow.
      oa = sa + glow * (1 - sa);
      if (oa > 0) {
        orr = (sr * sa + gr * glow * (1 - sa)) / oa;
        og = (sg * sa + gg * glow * (1 - sa)) / oa;
        ob = (sb * sa + gb * glow * (1 - sa)) / oa;
      } else {
        orr = og = ob = 0;
      }
    }
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    bitmap.pixels[i] = oa <= 0 ? 0u : (byte(oa) << 24) | (byte(orr) << 16) | (byte(og) << 8) | byte(ob);
  }
}

}  // namespace platform::display
