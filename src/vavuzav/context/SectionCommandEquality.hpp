#pragma once
// The equality of logged inputs (inputEquality::same) over the input
// enumeration, compiled in kParts sources, each over one range of its
// constructors: comparing every constructor's parameters instantiates the
// rule for the whole input vocabulary, too much for one translation unit.
// SectionCommandRecordTools::commandEquals picks the part by the index.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "vavuzav/context/InputEquality.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::sectionCommandEquality {

inline constexpr std::size_t kParts = 4;
inline constexpr std::size_t kPerPart = (SectionCommand::kCount + kParts - 1) / kParts;

// Equal parameters of two commands of constructor I.
template <std::size_t I>
bool sameAt(const SectionCommand& a, const SectionCommand& b) {
  using P = typename SectionCommand::Variant::template Alternative<I>;
  const auto ta = a.v.template getIf<I>()->tie();
  const auto tb = b.v.template getIf<I>()->tie();
  using Tuple = std::decay_t<decltype(ta)>;
  static_assert(std::is_same_v<std::decay_t<decltype(std::declval<const P&>().tie())>, Tuple>);
  return inputEquality::sameFields(ta, tb, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <std::size_t Lo, std::size_t... Is>
bool sameIn(const SectionCommand& a, const SectionCommand& b, std::index_sequence<Is...>) {
  const std::size_t i = a.index();
  bool result = false;
  (void)((i == Lo + Is ? (result = sameAt<Lo + Is>(a, b), true) : false) || ...);
  return result;
}

// Two commands of one constructor in part Part's range: equal parameters.
// Each part is defined in SectionCommandEquality_<Part>.cpp.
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

// The definition of part Part, for its one source.
template <std::size_t Part>
bool samePayloadOfPart(const SectionCommand& a, const SectionCommand& b) {
  constexpr std::size_t lo = Part * kPerPart;
  constexpr std::size_t hi = lo + kPerPart < SectionCommand::kCount ? lo + kPerPart : SectionCommand::kCount;
  return sameIn<lo>(a, b, std::make_index_sequence<hi - lo>{});
}

}  // namespace vavuzav::context::sectionCommandEquality
