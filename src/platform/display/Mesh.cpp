#include "platform/display/Mesh.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/Painter.hpp"

namespace platform::display {

Mesh::Mesh(const Bounds& vertexBounds, std::shared_ptr<MeshStyle> style)
    : vertexBounds_(vertexBounds), style_(style ? std::move(style) : std::make_shared<MeshStyle>()) {}

void Mesh::setStyle(std::shared_ptr<MeshStyle> style) {
  std::shared_ptr<Texture> texture = style_->texture;
  style_ = style ? std::move(style) : std::make_shared<MeshStyle>();
  style_->texture = std::move(texture);
  setRequiresRedraw();
}

void Mesh::setColor(std::uint32_t rgb) {
  if (rgb == color_) return;
  color_ = rgb;
  setRequiresRedraw();
}

void Mesh::setTextureSmoothing(std::string_view smoothing) {
  if (style_->textureSmoothing == smoothing) return;
  style_->textureSmoothing = smoothing;
  setRequiresRedraw();
}

void Mesh::setVertexBounds(const Bounds& b) {
  vertexBounds_ = b;
  setRequiresRedraw();
}

Bounds Mesh::boundsUnder(const Matrix2D& m) const noexcept {
  const Bounds& r = vertexBounds_;
  const double xs[2] = {r.x, r.right()};
  const double ys[2] = {r.y, r.bottom()};
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const double vx : xs) {
    for (const double vy : ys) {
      const double px = m.a * vx + m.c * vy + m.tx;
      const double py = m.b * vx + m.d * vy + m.ty;
      if (first) {
        minX = maxX = px;
        minY = maxY = py;
        first = false;
      } else {
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
      }
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Mesh::render(Painter& painter) { painter.batchMesh(*this); }

DisplayNode* Mesh::hitTest(double px, double py) {
  if (!visible || !touchable) return nullptr;
  const Bounds& r = vertexBounds_;
  return px >= r.x && px < r.right() && py >= r.y && py < r.bottom() ? this : nullptr;
}

}  // namespace platform::display
