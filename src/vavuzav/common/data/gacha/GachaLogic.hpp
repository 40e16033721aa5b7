#pragma once
// One gacha banner over its row of the gacha table: the row, its period
// (both ends cut to whole seconds) and the configured wildcard tickets that
// apply to it, all fixed at construction.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/GachaPageKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaValuesFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

class GachaLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaLogic";

  // A missing row fails in the master map (8601); an end before the start
  // in the period (2044).
  GachaLogic(master::generated::GachaId id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const std::string& get_title() const;
  const std::string& get_stringId() const;
  const std::string& get_bannerImage() const;
  const std::string& get_noteAsset() const;
  const std::string& get_oddsRarityStringId() const;
  bool get_showPeriod() const;
  const GachaPageKind& get_pageKind() const;
  const GachaPrizeKind& get_prizeKind() const;
  lang::Option<master::generated::ItemId> get_onceTicketItemId() const;
  lang::Option<master::generated::ItemId> get_tenTimesTicketItemId() const;
  lang::Option<master::generated::ItemId> get_crazyTenTimesTicketItemId() const;
  lang::Option<time::AppTime> get_ticketExpiryTime() const;
  lang::Int get_guaranteeRarity() const;
  lang::Int get_guaranteeNumber() const;
  bool canbeTutorial() const;
  time::AppTime get_startTime() const noexcept { return period.startTime(); }
  time::AppTime get_endTime() const noexcept { return period.endTime(); }
  const time::TimeRange& getPeriod() const noexcept { return period; }

  const master::generated::GachaId id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const GachaValues> values;
  const time::TimeRange period;
  // Set only where the banner's prize kind takes the configured tickets.
  lang::Option<master::generated::ItemId> wildcardOnceCharacterTicketItemId;
  lang::Option<master::generated::ItemId> wildcardTenTimesCharacterTicketItemId;
  lang::Option<master::generated::ItemId> wildcardOnceEquipmentTicketItemId;
  lang::Option<master::generated::ItemId> wildcardTenTimesEquipmentTicketItemId;
};

}  // namespace vavuzav::common::data::gacha
