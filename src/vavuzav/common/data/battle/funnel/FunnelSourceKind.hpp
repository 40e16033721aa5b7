#pragma once
// A spawned enemy's built source: a small enemy or a funnel (zako first,
// unlike the action language's own spawn kind).
#include <array>
#include <memory>
#include <string_view>

#include "lang/Enum.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelSource.hpp"
#include "vavuzav/common/data/battle/zako/ZakoSource.hpp"

namespace vavuzav::common::data::battle::funnel {

namespace FunnelSourceKind_ {
struct Zako {
  std::shared_ptr<const zako::ZakoSource> value;
  auto tie() const { return std::tie(value); }
};
struct Funnel {
  std::shared_ptr<const FunnelSource> value;
  auto tie() const { return std::tie(value); }
};
}  // namespace FunnelSourceKind_

struct FunnelSourceKind : lang::Enum<FunnelSourceKind_::Zako, FunnelSourceKind_::Funnel> {
  using Enum::Enum;
  using Zako = FunnelSourceKind_::Zako;
  using Funnel = FunnelSourceKind_::Funnel;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.funnel.FunnelSourceKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Zako", "Funnel"};
};

}  // namespace vavuzav::common::data::battle::funnel
