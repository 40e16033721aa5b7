#pragma once
// A mesh over a texture: its vertex rectangle is the texture's size in
// points (pixels over the texture's scale), from the origin.
#include <memory>

#include "platform/display/Mesh.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

class Image : public Mesh {
 public:
  explicit Image(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const noexcept { return style()->texture; }
  // Shows another texture, sized to it.
  void setTexture(std::shared_ptr<Texture> texture);
};

}  // namespace platform::display
