/*
 * Compiles the last part, which ends at kCount and so may hold fewer than kPerPart constructors.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<7>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<7>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
