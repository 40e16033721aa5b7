#pragma once
// A drawn shape: a rectangle of vertices in its own space, a colour
// multiplied into it (the tint, 0xRRGGBB) and a style that holds its
// texture and smoothing. Drawing hands the mesh to the painter's batching.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/MeshStyle.hpp"

namespace platform::display {

class Mesh : public DisplayNode {
 public:
  // No style: the framework's default one.
  explicit Mesh(const Bounds& vertexBounds, std::shared_ptr<MeshStyle> style = nullptr);

  const std::shared_ptr<MeshStyle>& style() const noexcept { return style_; }
  // Takes that style object itself; none puts a new default style in its
  // place. The texture stays the mesh's either way.
  void setStyle(std::shared_ptr<MeshStyle> style);

  std::uint32_t color() const noexcept { return color_; }
  void setColor(std::uint32_t rgb);
  const std::string& textureSmoothing() const noexcept { return style_->textureSmoothing; }
  void setTextureSmoothing(std::string_view smoothing);

  // The vertex rectangle in the mesh's own space.
  const Bounds& vertexBounds() const noexcept { return vertexBounds_; }
  void setVertexBounds(const Bounds& b);
  // The rectangle holding the vertex rectangle's corners under the matrix.
  Bounds boundsUnder(const Matrix2D& m) const noexcept;

  void render(Painter& painter) override;
  DisplayNode* hitTest(double px, double py) override;

 protected:
  Bounds contentBounds() const override { return vertexBounds_; }

 private:
  Bounds vertexBounds_;
  std::shared_ptr<MeshStyle> style_;
  std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace platform::display
