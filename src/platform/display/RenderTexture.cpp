/*
 * Draws a display tree into a texture on the CPU. A draw copies or creates a target bitmap, walks
 * the tree from parent to child while accumulating matrices, and has each image sample its texture
 * for the target pixels it covers. The finished bitmap then replaces the texture's pixels, so the
 * texture is unchanged while the walk reads from it.
 */
#include "platform/display/RenderTexture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MatrixUtil.hpp"

namespace platform::display {

namespace {

// Source-over blending with straight, not premultiplied, alpha, hence the division by the
// resulting alpha. Half-transparent red 0x80FF0000 over opaque blue 0xFF0000FF has alpha 128 + 127
// = 255, red 128 and blue 127, giving 0xFF80007F.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const std::uint32_t da = dst >> 24;
  const std::uint32_t outA = sa + da * (255 - sa) / 255;
  if (outA == 0) return 0;
  std::uint32_t out = outA << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t sc = (src >> shift) & 0xFF;
    const std::uint32_t dc = (dst >> shift) & 0xFF;
    const std::uint32_t c = (sc * sa + dc * da * (255 - sa) / 255) / outA;
    out |= std::min<std::uint32_t>(c, 255) << shift;
  }
  return out;
}

void blit(const Image& image, const Matrix2D& toTarget, double scale, Bitmap& target) {
  const auto& tex = image.texture();
  if (!tex || tex->disposed()) return;
  const Bounds& vb = image.vertexBounds();
  if (vb.empty()) return;
  // The destination pixels the image's corners can reach.
  const double xs[4] = {vb.x, vb.right(), vb.x, vb.right()};
  const double ys[4] = {vb.y, vb.y, vb.bottom(), vb.bottom()};
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double px = (toTarget.a * xs[i] + toTarget.c * ys[i] + toTarget.tx) * scale;
    const double py = (toTarget.b * xs[i] + toTarget.d * ys[i] + toTarget.ty) * scale;
    minX = std::min(minX, px);
    minY = std::min(minY, py);
    maxX = std::max(maxX, px);
    maxY = std::max(maxY, py);
  }
  // Clipping the box to the bitmap keeps the unchecked pixel index below in range; an image wholly
  // outside yields empty loops.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)));
  // Sampling runs backwards, from target pixel to image, so enlarged or turned images leave no
  // holes.
  Matrix2D back = toTarget;
  MatrixUtil::invert(back);
  // Image units to texture points: a 100-point texture shown 50 wide gives 2.
  const double toPointsX = vb.width > 0 ? tex->pointWidth() / vb.width : 1;
  const double toPointsY = vb.height > 0 ? tex->pointHeight() / vb.height : 1;
  const double frameX = tex->frame() ? tex->frame()->x : 0;
  const double frameY = tex->frame() ? tex->frame()->y : 0;
  const double texScale = tex->scale();
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) {
      const double cx = (i + 0.5) / scale;
      const double cy = (j + 0.5) / scale;
      const double mx = back.a * cx + back.c * cy + back.tx;
      const double my = back.b * cx + back.d * cy + back.ty;
      // The far edges are excluded so that a pixel centre on the seam of two adjoining images is
      // drawn by one of them.
      if (mx < vb.x || my < vb.y || mx >= vb.right() || my >= vb.bottom()) continue;
      // Inside a framed texture the region sits at minus the frame's corner.
      const double px = (mx - vb.x) * toPointsX + frameX;
      const double py = (my - vb.y) * toPointsY + frameY;
      const auto p = tex->pixelAt(static_cast<int>(std::floor(px * texScale)), static_cast<int>(std::floor(py * texScale)));
      if (!p) continue;
      auto& dst = target.pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(target.width) +
                                static_cast<std::size_t>(i)];
      dst = over(*p, dst);
    }
  }
}

void drawTree(const DisplayNode& node, const Matrix2D& parentToTarget, double scale, Bitmap& target) {
  // Returning here drops the whole subtree, not just this node.
  if (!node.visible || node.disposed()) return;
  const Matrix2D toTarget = MatrixUtil::concat(node.drawingMatrix(), parentToTarget);
  if (const auto* image = dynamic_cast<const Image*>(&node)) blit(*image, toTarget, scale, target);
  // Children come after their parent, so they blend over it, later siblings on top.
  for (const auto& child : node.children()) drawTree(*child, toTarget, scale, target);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool persistent, double scale)
    : texture_(Texture::empty(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                              scale)),
      persistent_(persistent) {}

void RenderTexture::draw(const DisplayNode& object) {
  if (texture_->disposed()) return;
  // A persistent texture whose pixels were dropped by a context loss starts from a new bitmap as
  // well.
  Bitmap target = texture_->pixels() && persistent_
                      ? *texture_->pixels()
                      : Bitmap::make(texture_->width(), texture_->height(), true);
  drawTree(object, Matrix2D{}, texture_->scale(), target);
  texture_->putPixels(std::move(target));
}

}  // namespace platform::display
