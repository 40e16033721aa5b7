#pragma once
// How a mesh is drawn: its texture and texture smoothing, and whatever a
// style of its own adds (subclasses). The painter draws meshes whose styles
// can be batched together in one batch. A style belongs to one mesh; a mesh
// that takes another's style takes a clone.
#include <memory>
#include <string>

#include "platform/display/TextureSmoothing.hpp"

namespace platform::display {

class Texture;

class MeshStyle {
 public:
  MeshStyle() = default;
  virtual ~MeshStyle() = default;
  MeshStyle(const MeshStyle&) = default;
  MeshStyle& operator=(const MeshStyle&) = default;

  // A new style of the same class with the same settings.
  virtual std::shared_ptr<MeshStyle> clone() const;
  // Whether meshes of the two styles can share one batch: the same class,
  // the same texture and the same smoothing.
  virtual bool canBatchWith(const MeshStyle& other) const;

  std::shared_ptr<Texture> texture;
  std::string textureSmoothing{TextureSmoothing::BILINEAR};
};

}  // namespace platform::display
