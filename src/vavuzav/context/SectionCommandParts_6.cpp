/*
 * Instantiates part 6's comparisons, for constructor indexes beginning at 6 * kPerPart.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<6>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<6>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
