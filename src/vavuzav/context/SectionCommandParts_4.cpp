/*
 * Holds part 4, reached through entry 4 of commandEquals' function table.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<4>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<4>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
