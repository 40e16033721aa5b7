#pragma once
// The equality of logged inputs (inputEquality::same) over the input
// enumeration, compiled in kParts sources, each over one range of its
// constructors: the walk over every constructor's parameters instantiates
// its rule for the whole input vocabulary, too much for one translation
// unit (and for every file that compared inputs). SectionCommandRecordTools
// picks the part by the index.
#include <cstddef>
#include <utility>

#include "vavuzav/context/InputEquality.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::sectionCommandParts {

inline constexpr std::size_t kParts = 8;
inline constexpr std::size_t kPerPart = (SectionCommand::kCount + kParts - 1) / kParts;

// Two commands of one constructor in part Part's range: equal parameters.
// Each part is defined in SectionCommandParts_<Part>.cpp.
template <std::size_t Part>
bool samePayload(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<0>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<1>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<2>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<3>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<4>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<5>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<6>(const SectionCommand& a, const SectionCommand& b);
template <>
bool samePayload<7>(const SectionCommand& a, const SectionCommand& b);

// The definition of part Part, for its one source.
template <std::size_t Part>
bool samePayloadOfPart(const SectionCommand& a, const SectionCommand& b) {
  constexpr std::size_t low = Part * kPerPart;
  constexpr std::size_t high = low + kPerPart < SectionCommand::kCount ? low + kPerPart : SectionCommand::kCount;
  return inputEquality::samePayloadInRange<low>(a, b, std::make_index_sequence<high - low>{});
}

}  // namespace vavuzav::context::sectionCommandParts
