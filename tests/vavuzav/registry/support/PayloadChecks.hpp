#pragma once
// The split input enumeration's payload checks (GeneratedTypesTest.cpp):
// the input enumeration is split into one header per constructor, and each
// payload must know its place and name, and wrapping it and finding it
// again (defined with the enumeration, for files that include one
// constructor's header alone) must agree with the enumeration's own walks.
// Each check instantiates its payload's construction and destruction, so
// the test file checks the first half of the constructors and
// PayloadChecks.cpp the second: no one source compiles them all.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/context/SectionCommand.hpp"

namespace vztest {

inline constexpr std::size_t kPayloadHalf = vavuzav::context::SectionCommand::kCount / 2;

// The names of the constructors Begin + I whose payload fails the checks.
template <std::size_t Begin, std::size_t... I>
std::vector<std::string_view> misplacedPayloads(std::index_sequence<I...>) {
  using vavuzav::context::SectionCommand;
  using First = SectionCommand::Variant::Alternative<0>;
  using Last = SectionCommand::Variant::Alternative<SectionCommand::kCount - 1>;
  const SectionCommand first = First{}, last = Last{};
  std::vector<std::string_view> bad;
  const auto check = [&]<class C, std::size_t J>() {
    bool ok = C::kConstructorIndex == J && C::kConstructorName == SectionCommand::kConstructors[J];
    C::wrap(C{}, [&](SectionCommand&& e) {
      ok = ok && e.index() == J && C::in(e) != nullptr && C::in(e) == e.getIf<C>();
    });
    ok = ok && C::in(J == 0 ? last : first) == nullptr;
    if (!ok) bad.push_back(SectionCommand::kConstructors[J]);
  };
  (check.template operator()<SectionCommand::Variant::Alternative<Begin + I>, Begin + I>(), ...);
  return bad;
}

// Those of the second half, from kPayloadHalf on (PayloadChecks.cpp).
std::vector<std::string_view> misplacedPayloadsOfTheSecondHalf();

}  // namespace vztest
