#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<4>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<4>(a, b);
}

template <>
std::string text<4>(const SectionCommand& c) {
  return textOfPart<4>(c);
}

}  // namespace vavuzav::context::sectionCommandParts
