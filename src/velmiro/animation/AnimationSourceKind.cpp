/*
 * Prints a source kind and accepts null pointers inside it: Parts without a source gives
 * "Parts()".
 */
#include "velmiro/animation/AnimationSourceKind.hpp"

namespace velmiro::animation {

std::string AnimationSourceKind::toString() const {
  if (const Parts* parts = getIf<Parts>()) {
    return "Parts(" + (parts->source ? parts->source->path : std::string()) + ")";
  }
  const Frame& frame = as<Frame>();
  std::string name;
  if (frame.resource) {
    const vavuzav::registry::ValueTree* n = frame.resource->member("name");
    // A name that is not text counts as missing, giving "Frame()".
    if (n != nullptr && n->kind() == vavuzav::registry::NodeKind::Text) name = n->asText();
  }
  return "Frame(" + name + ")";
}

}  // namespace velmiro::animation
