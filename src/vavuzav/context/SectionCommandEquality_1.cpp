/*
 * Instantiates the comparisons of part 1, at most kPerPart constructors beginning at index
 * kPerPart.
 */
#include "vavuzav/context/SectionCommandEquality.hpp"

namespace vavuzav::context::sectionCommandEquality {

template <>
bool samePayload<1>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<1>(a, b);
}

}  // namespace vavuzav::context::sectionCommandEquality
