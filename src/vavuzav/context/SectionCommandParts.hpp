#pragma once
// The equality of logged inputs (inputEquality::same) and their text form
// (lang::show) over the input enumeration, compiled in kParts sources, each
// over one range of its constructors: either walk over every constructor's
// parameters instantiates its rule for the whole input vocabulary, too much
// for one translation unit (and for every file that logged an input).
// SectionCommandRecordTools picks the part by the index.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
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
  const auto ta = a.v.template getIf<I>()->tie();
  const auto tb = b.v.template getIf<I>()->tie();
  using Tuple = std::decay_t<decltype(ta)>;
  return inputEquality::sameFields(ta, tb, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

// The credential bits of constructor i's parameters (none where the
// enumeration has no credentials).
template <class E>
constexpr std::uint64_t secretParameters(std::size_t i) {
  if constexpr (requires { E::kSecretParameters; }) {
    return E::kSecretParameters[i];
  } else {
    return 0;
  }
}

// lang::show of a command of constructor I: its name, then its parameters
// in parentheses when it has any, credentials masked.
template <std::size_t I>
std::string textAt(const SectionCommand& c) {
  const std::uint64_t secret = secretParameters<SectionCommand>(I);
  std::string out(SectionCommand::kConstructors[I]);
  const auto t = c.v.template getIf<I>()->tie();
  if constexpr (std::tuple_size_v<std::decay_t<decltype(t)>> > 0) out += "(" + lang::detail::joinTuple(t, secret) + ")";
  return out;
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
