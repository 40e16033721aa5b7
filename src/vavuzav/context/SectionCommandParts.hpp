#pragma once
// The equality of logged inputs (inputEquality::same) and their text form
// (lang::show) over the input enumeration, compiled in kParts sources, each
// over one range of its constructors: either walk over every constructor's
// parameters instantiates its rule for the whole input vocabulary, too much
// for one translation unit (and for every file that logged an input).
// SectionCommandRecordTools picks the part by the index.
#include <cstddef>
#include <string>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/context/InputEquality.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::sectionCommandParts {

inline constexpr std::size_t kParts = 8;
inline constexpr std::size_t kPerPart = (SectionCommand::kCount + kParts - 1) / kParts;

// Equal parameters of two commands of constructor I.
template <std::size_t I>
bool sameAt(const SectionCommand& a, const SectionCommand& b) {
  return inputEquality::samePayload(*a.v.template getIf<I>(), *b.v.template getIf<I>());
}

// lang::show of a command of constructor I.
template <std::size_t I>
std::string textAt(const SectionCommand& c) {
  return lang::showConstructor<SectionCommand>(I, *c.v.template getIf<I>());
}

// Two commands of one constructor in part Part's range: equal parameters;
// a command in that range as text. Each part is defined in
// SectionCommandParts_<Part>.cpp.
template <std::size_t Part>
bool samePayload(const SectionCommand& a, const SectionCommand& b);
template <std::size_t Part>
std::string text(const SectionCommand& c);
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
template <>
std::string text<0>(const SectionCommand& c);
template <>
std::string text<1>(const SectionCommand& c);
template <>
std::string text<2>(const SectionCommand& c);
template <>
std::string text<3>(const SectionCommand& c);
template <>
std::string text<4>(const SectionCommand& c);
template <>
std::string text<5>(const SectionCommand& c);
template <>
std::string text<6>(const SectionCommand& c);
template <>
std::string text<7>(const SectionCommand& c);

// The definitions of part Part, for its one source.
template <std::size_t Part>
inline constexpr std::size_t kLow = Part * kPerPart;
template <std::size_t Part>
inline constexpr std::size_t kHigh = kLow<Part> + kPerPart < SectionCommand::kCount ? kLow<Part> + kPerPart
                                                                                    : SectionCommand::kCount;

template <std::size_t Lo, std::size_t... Is>
bool sameIn(const SectionCommand& a, const SectionCommand& b, std::index_sequence<Is...>) {
  const std::size_t i = a.index();
  bool result = false;
  (void)((i == Lo + Is ? (result = sameAt<Lo + Is>(a, b), true) : false) || ...);
  return result;
}
template <std::size_t Lo, std::size_t... Is>
std::string textIn(const SectionCommand& c, std::index_sequence<Is...>) {
  const std::size_t i = c.index();
  std::string result;
  (void)((i == Lo + Is ? (result = textAt<Lo + Is>(c), true) : false) || ...);
  return result;
}

template <std::size_t Part>
bool samePayloadOfPart(const SectionCommand& a, const SectionCommand& b) {
  return sameIn<kLow<Part>>(a, b, std::make_index_sequence<kHigh<Part> - kLow<Part>>{});
}
template <std::size_t Part>
std::string textOfPart(const SectionCommand& c) {
  return textIn<kLow<Part>>(c, std::make_index_sequence<kHigh<Part> - kLow<Part>>{});
}

}  // namespace vavuzav::context::sectionCommandParts
