#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<2>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<2>(a, b);
}

template <>
std::string text<2>(const SectionCommand& c) {
  return textOfPart<2>(c);
}

}  // namespace vavuzav::context::sectionCommandParts
