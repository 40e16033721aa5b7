/*
 * Gives callers a banner without the concrete GachaLogic, which implements it and which
 * GachaRepository hands out as this type. It adds period, ticket, cost and odds questions to the
 * smaller top screen interface. Questions that depend on the player or the time take them as
 * arguments, so the answer is worked out per call.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/GachaOddsGroupKind.hpp"
#include "vavuzav/common/data/gacha/GachaPeekForGachaTopScene.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsPeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::player {
// Used by reference alone in this header, so declarations are enough and the player headers stay
// out.
class PlayerLogic;
class PlayerPeek;
}

namespace vavuzav::common::data::gacha {

// The read-only face of a banner.
class GachaPeek : public GachaPeekForGachaTopScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaPeek";
  // With extend true, GachaLogic lets a held ticket replace the end time by the ticket expiry.
  virtual bool isWithinPeriod(const player::PlayerLogic& player, time::AppTime now, bool extend) const = 0;
  // GachaLogic tests the period first and may throw for a ticket page whose ticket is not set.
  virtual bool isAvailable(const player::PlayerLogic& player, time::AppTime now, bool extend) const = 0;
  virtual const time::TimeRange& getPeriod() const noexcept = 0;
  virtual const std::string& get_title() const = 0;
  virtual const std::string& get_stringId() const = 0;
  // Throws 2043 in GachaLogic for a banner that is not a character one.
  virtual const std::string& get_movieId() const = 0;
  virtual lang::Int get_guaranteeRarity() const = 0;
  virtual lang::Option<master::generated::ItemId> get_onceTicketItemId() const = 0;
  virtual lang::Option<master::generated::ItemId> get_tenTimesTicketItemId() const = 0;
  virtual lang::Option<master::generated::ItemId> get_crazyTenTimesTicketItemId() const = 0;
  virtual lang::Int getCostOfPaidVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const = 0;
  virtual lang::Int getCostOfFreeVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const = 0;
  virtual std::shared_ptr<const CharacterGachaOddsPeek> getCharacterOdds() const = 0;
  virtual std::shared_ptr<const CharacterGachaOddsPeek> getGuaranteeCharacterOdds() const = 0;
  virtual std::shared_ptr<const CharacterGachaOddsPeek> getCharacterOddsOfGroup(GachaOddsGroupKind group) const = 0;
  virtual std::shared_ptr<const EquipmentGachaOddsPeek> getEquipmentOdds() const = 0;
  virtual std::shared_ptr<const EquipmentGachaOddsPeek> getGuaranteeEquipmentOdds() const = 0;
  virtual std::shared_ptr<const EquipmentGachaOddsPeek> getEquipmentOddsOfGroup(GachaOddsGroupKind group) const = 0;
  // Fits both prize kinds, while the two typed versions above throw for the wrong one.
  virtual std::shared_ptr<const GachaRarityOddsPeek> getRarityOddsOfGroup(GachaOddsGroupKind group) const = 0;
  virtual std::string getGachaConfigAssetPath() const = 0;
  virtual std::string getGuaranteeGachaConfigAssetPath() const = 0;
};

}  // namespace vavuzav::common::data::gacha
