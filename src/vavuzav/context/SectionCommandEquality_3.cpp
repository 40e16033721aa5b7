/*
 * Covers the last of the four ranges, from 3 * kPerPart up to kCount, so it may be shorter.
 */
#include "vavuzav/context/SectionCommandEquality.hpp"

namespace vavuzav::context::sectionCommandEquality {

template <>
bool samePayload<3>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<3>(a, b);
}

}  // namespace vavuzav::context::sectionCommandEquality
