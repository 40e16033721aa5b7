#pragma once
// One gacha banner over its row of the gacha table: the row, its period
// (both ends cut to whole seconds) and the configured wildcard tickets that
// apply to it, all fixed at construction; and the banner's rules: the period
// a ticket holder sees, availability, the draw kinds the page enables and
// their costs, the free and paid split, ticket names, movies, odds views,
// trial reading, feature content and the assets to load. The server draws;
// this only decides what is offered, when, and at what price.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/GachaDrawKind.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValuesFwd.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureImageHolder.hpp"
#include "vavuzav/common/data/gacha/GachaOddsGroupKind.hpp"
#include "vavuzav/common/data/gacha/GachaPageKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaPaymentType.hpp"
#include "vavuzav/common/data/gacha/GachaPeek.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsPeek.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaValuesFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
class PlayerPeek;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::gacha {

// The draw kinds in the order a banner lists them: 11 before 8, 10 before 9.
inline constexpr lang::Int kDrawKindOrder[] = {1, 2, 3, 4, 5, 7, 11, 8, 10, 9, 12, 13, 14};

class GachaLogic : public GachaPeek, public GachaFeatureImageHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaLogic";

  // A missing row fails in the master map (8601); an end before the start
  // in the period (2044).
  GachaLogic(master::generated::GachaId id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const std::string& get_title() const override;
  const std::string& get_stringId() const override;
  const std::string& get_bannerImage() const;
  const std::string& get_noteAsset() const;
  const std::string& get_oddsRarityStringId() const;
  bool get_showPeriod() const override;
  const GachaPageKind& get_pageKind() const override;
  const GachaPrizeKind& get_prizeKind() const override;
  lang::Option<master::generated::ItemId> get_onceTicketItemId() const override;
  lang::Option<master::generated::ItemId> get_tenTimesTicketItemId() const override;
  lang::Option<master::generated::ItemId> get_crazyTenTimesTicketItemId() const override;
  lang::Option<time::AppTime> get_ticketExpiryTime() const;
  lang::Int get_guaranteeRarity() const override;
  lang::Int get_guaranteeNumber() const;
  bool canbeTutorial() const;
  time::AppTime get_startTime() const noexcept { return period.startTime(); }
  time::AppTime get_endTime() const noexcept { return period.endTime(); }
  const time::TimeRange& getPeriod() const noexcept override { return period; }

  // Period. A holder of the once or the ten-times ticket sees
  // ticket_expiry_time (when set) as the end, earlier or later.
  time::AppTime getExtendedEndTime(const player::PlayerLogic& player) const;
  bool isWithinPeriod(const player::PlayerLogic& player, time::AppTime now, bool extend) const override;
  bool isWithinPeriodForTrialReading(const player::PlayerLogic& player, time::AppTime now) const {
    return isWithinPeriod(player, now, false);
  }
  // Within the period, and by page kind: 9100 for the pages without rules,
  // 7232 for a ticket page without its ticket.
  bool isAvailable(const player::PlayerLogic& player, time::AppTime now, bool extend) const override;

  // Costs by page kind (9100 for the pages without rules).
  lang::Option<lang::Int> get_onceCost() const;
  lang::Option<lang::Int> get_tenTimesCost() const;
  lang::Option<lang::Int> get_ticketCost() const;
  lang::Option<lang::Int> get_oncePerDayCost() const;
  lang::Option<lang::Int> get_tenTimesPerAccountCost() const;
  bool get_hasTenTimes() const;
  bool get_isCrazyTenTimesTicketOnly() const;
  // The free kinds cost 0 on every page.
  lang::Option<lang::Int> getCostWithOption(GachaDrawKind kind) const;
  bool isEnabledDrawKind(GachaDrawKind kind) const override { return getCostWithOption(kind).isSome(); }
  // 2032 (empty message) for a kind the page does not enable.
  lang::Int getCost(GachaDrawKind kind) const override;
  std::vector<GachaDrawKind> getEnableDrawKinds() const;
  lang::Int getCount(GachaDrawKind kind) const;
  GachaPaymentType getPaymentType(GachaDrawKind kind) const;

  // The cost split: free virtual money first for the any-money kinds,
  // paid only for the paid-only kinds, nothing for tickets and free kinds.
  lang::Int getCostOfFreeVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const override;
  lang::Int getCostOfPaidVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const override;
  bool hasEnoughMoney(const player::PlayerPeek& player, GachaDrawKind kind) const;
  lang::Int getShortage(const player::PlayerPeek& player, GachaDrawKind kind) const;

  // Tickets: the once and ten-times tickets only.
  bool ticketApplicable(master::generated::ItemId item) const;
  // 2053 for a kind that is no ticket kind, 7232 for one whose ticket is
  // not set.
  std::string getTicketName(GachaDrawKind kind, const context::global::GlobalLogicForSection& global) const;

  // Movies of a character banner; 2043 for an equipment banner.
  const std::string& get_movieId() const override;
  const std::string& get_guaranteeMovieId() const;
  std::string getGachaConfigAssetPath() const override;
  std::string getGuaranteeGachaConfigAssetPath() const override;

  // Odds views, new on every call: 2051 for character odds of an equipment
  // banner, 2052 for equipment odds of a character banner.
  std::shared_ptr<const CharacterGachaOddsPeek> getCharacterOddsOfGroup(GachaOddsGroupKind group) const override;
  std::shared_ptr<const CharacterGachaOddsPeek> getCharacterOdds() const override {
    return getCharacterOddsOfGroup(GachaOddsGroupKind::Normal);
  }
  std::shared_ptr<const CharacterGachaOddsPeek> getGuaranteeCharacterOdds() const override {
    return getCharacterOddsOfGroup(GachaOddsGroupKind::Guarantee);
  }
  std::shared_ptr<const EquipmentGachaOddsPeek> getEquipmentOddsOfGroup(GachaOddsGroupKind group) const override;
  std::shared_ptr<const EquipmentGachaOddsPeek> getEquipmentOdds() const override {
    return getEquipmentOddsOfGroup(GachaOddsGroupKind::Normal);
  }
  std::shared_ptr<const EquipmentGachaOddsPeek> getGuaranteeEquipmentOdds() const override {
    return getEquipmentOddsOfGroup(GachaOddsGroupKind::Guarantee);
  }
  std::shared_ptr<const GachaRarityOddsPeek> getRarityOddsOfGroup(GachaOddsGroupKind group) const override;

  // The characters offered for trial reading within the plain period.
  std::vector<std::shared_ptr<character::GeneralCharacterLogic>> getTrialReadingCharacters(
      const player::PlayerLogic& player, time::AppTime now) const;

  // Feature content: 2032 for a banner without any.
  std::shared_ptr<const master::runtime::MasterMap<lang::Int, std::shared_ptr<const GachaFeatureContentValues>>>
  getFeatureImageValues() const;
  std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> getFeatureImages() const override;
  std::shared_ptr<const IGachaFeatureContentLogic> getFeatureImage(lang::Int index) const override;

  // The rarity odds table, the notes page, then the three entry tables.
  void resolveAssetPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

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
