#pragma once
// The command interpreters dispatch on a visited constructor in
// `if constexpr` chains: `is<C, Kind::Name>` names the one they handle.

#include <type_traits>

namespace vavuzav::context::debug {

template <class C, class T>
inline constexpr bool is = std::is_same_v<C, T>;

}  // namespace vavuzav::context::debug
