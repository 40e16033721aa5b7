#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<5>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<5>(a, b);
}

template <>
std::string text<5>(const SectionCommand& c) {
  return textOfPart<5>(c);
}

}  // namespace vavuzav::context::sectionCommandParts
