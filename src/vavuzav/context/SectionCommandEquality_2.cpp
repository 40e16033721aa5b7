/*
 * Holds part 2's comparisons, whose constructor indexes begin at 2 * kPerPart.
 */
#include "vavuzav/context/SectionCommandEquality.hpp"

namespace vavuzav::context::sectionCommandEquality {

template <>
bool samePayload<2>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<2>(a, b);
}

}  // namespace vavuzav::context::sectionCommandEquality
