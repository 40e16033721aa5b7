#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<3>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<3>(a, b);
}

template <>
std::string text<3>(const SectionCommand& c) {
  return textOfPart<3>(c);
}

}  // namespace vavuzav::context::sectionCommandParts
