/*
 * Instantiates part 3's comparisons, for constructor indexes beginning at 3 * kPerPart.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<3>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<3>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
