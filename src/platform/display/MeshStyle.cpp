#include "platform/display/MeshStyle.hpp"

#include <typeinfo>

namespace platform::display {

std::shared_ptr<MeshStyle> MeshStyle::clone() const { return std::make_shared<MeshStyle>(*this); }

bool MeshStyle::canBatchWith(const MeshStyle& other) const {
  return typeid(*this) == typeid(other) && texture == other.texture && textureSmoothing == other.textureSmoothing;
}

}  // namespace platform::display
