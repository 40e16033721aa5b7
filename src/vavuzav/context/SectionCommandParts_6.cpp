#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<6>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<6>(a, b);
}

template <>
std::string text<6>(const SectionCommand& c) {
  return textOfPart<6>(c);
}

}  // namespace vavuzav::context::sectionCommandParts
