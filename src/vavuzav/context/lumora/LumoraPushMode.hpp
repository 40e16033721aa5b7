/*
 * Defines a push target as a value that is exactly one of four alternatives, two of them plain
 * markers and two carrying a name. Each alternative exposes its fields through tie() and compares
 * by them, so two ReleaseCustom values are equal only when their names are.
 */
#pragma once
// The push notification target. The configuration only holds a value of it.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::context::lumora {

namespace LumoraPushMode_ {
struct ReleaseJp {
  auto tie() const { return std::tie(); }
  bool operator==(const ReleaseJp&) const = default;
};
struct ReleaseCustom {
  std::string name;
  // The tuple refers to the member and does not copy it, so it must not outlive the object.
  auto tie() const { return std::tie(name); }
  bool operator==(const ReleaseCustom&) const = default;
};
struct SandboxJp {
  auto tie() const { return std::tie(); }
  bool operator==(const SandboxJp&) const = default;
};
struct SandboxCustom {
  std::string name;
  auto tie() const { return std::tie(name); }
  bool operator==(const SandboxCustom&) const = default;
};
}  // namespace LumoraPushMode_

struct LumoraPushMode : lang::Enum<LumoraPushMode_::ReleaseJp, LumoraPushMode_::ReleaseCustom, LumoraPushMode_::SandboxJp, LumoraPushMode_::SandboxCustom> {
  using Enum::Enum;
  using ReleaseJp = LumoraPushMode_::ReleaseJp;
  using ReleaseCustom = LumoraPushMode_::ReleaseCustom;
  using SandboxJp = LumoraPushMode_::SandboxJp;
  using SandboxCustom = LumoraPushMode_::SandboxCustom;
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.LumoraPushMode";
  // Kept in the same order as the alternatives in the Enum base; a change to one list needs the
  // same change in the other.
  static constexpr std::array<std::string_view, 4> kConstructors{"ReleaseJp", "ReleaseCustom", "SandboxJp", "SandboxCustom"};
};

}  // namespace vavuzav::context::lumora
