#pragma once
// The name of one impact target in a battle. The allied side as a whole
// (the action language's mate) has one fixed id.
#include <string>
#include <string_view>

namespace vavuzav::online::battle::impact {

struct ImpactTargetId {
  static constexpr std::string_view kTypeName = "vavuzav.online.battle.impact.ImpactTargetId";
  static constexpr std::string_view kMateId = "MATE:4167e74c-7c91-4d52-a909-750693023833";

  std::string value;

  static ImpactTargetId MATE_ID() { return ImpactTargetId{std::string(kMateId)}; }
  bool operator==(const ImpactTargetId&) const = default;
  const std::string& toString() const noexcept { return value; }
};

}  // namespace vavuzav::online::battle::impact
