/*
 * Gives the overlay one abstract handle for looking up the player, master rows and repositories
 * and then acting through three calls that change state. Several getters raise an error until
 * their data exists, so login has to come before the player and tutorial questions. Ownership
 * follows the return type: a unique pointer hands the object to the caller, a shared pointer
 * shares it, and a reference only borrows it.
 */
#pragma once
// The facade as the developer operation overlay sees it: getters over the
// status and master data, and the only view with the facade's own
// state-changing operations (the toast queue, the town backdrop override).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/achievement/AchievementIdFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsMeasuringState.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
class GeneralCharacterPeek;
}  // namespace vavuzav::common::data::character
namespace vavuzav::scene::battle::battle::debug {
struct BattleDebugSettings;
}
namespace vavuzav::common::data::tutorial {
class StartTutorialRepository;
}
namespace vavuzav::ui::component::toast {
struct ToastKind;
}
namespace vavuzav::common::data::mission::repository {
class MissionRepository;
}
namespace vavuzav::common::data::gacha {
class GachaRepositoryPeek;
}
namespace vavuzav::common::data::boxGacha {
class BoxGachaRepository;
}
namespace vavuzav::common::data::growthFund {
class GrowthFundLogic;
}
namespace vavuzav::common::data::bonus {
class LoginBonusRepository;
}
namespace vavuzav::common::data::challengePoint {
class DailyChallengePointLogic;
}
namespace vavuzav::common::data::campaign::specialExchange {
class SpecialExchangeCampaignRepository;
}
namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}
namespace vavuzav::common::data::item {
// getItem returns this by value. The forward declaration is enough to declare that, but code that
// calls or implements it needs the full definition.
class ItemLogic;
class GeneralEquipmentPeek;
}  // namespace vavuzav::common::data::item
namespace vavuzav::common::data::player {
class PlayerLogic;
class PlayerPeek;
}  // namespace vavuzav::common::data::player
namespace vavuzav::common::data::town {
class TownContentLogic;
}
namespace vavuzav::common::data::tutorial {
// Handed out in a unique_ptr, so a caller must include the full definition before the pointer is
// destroyed.
class TriggeredTutorialRepository;
}

namespace vavuzav::context::global {

class MiscDataLogic;

// Getters that other facade views also declare have the same signature here, constness included,
// so one override can serve them all. Changing one here alone would break that.
class GlobalLogicForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForOperationLogic";
  virtual ~GlobalLogicForOperationLogic() = default;

  // An Option, so callers must handle none, whereas GlobalLogicForAssetResolver's getTime raises
  // ClientError 2025 while the clock holds no time.
  virtual lang::Option<common::time::AppTime> getOptionTime() = 0;
  virtual MiscDataLogic getMiscData() = 0;
  virtual debug::fpsCounter::FpsMeasuringState getFpsMeasuringState() const = 0;
  virtual const scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const = 0;
  virtual std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const = 0;
  virtual std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> getAllCharacters() const = 0;
  virtual std::shared_ptr<const common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int id) const = 0;
  // The facade builds a new object on each call, so two pointers for the same id differ; compare
  // ids, not addresses.
  virtual std::shared_ptr<const common::data::item::GeneralEquipmentPeek> getGeneralEquipment(lang::Int id) const = 0;
  virtual common::data::item::ItemLogic getItem(lang::Int id) const = 0;
  virtual std::vector<common::data::achievement::AchievementId> getAllAchievementIds() const = 0;
  // The player model kept for the loaded save record, and its read view
  // (2000 "尚未登录" without one).
  virtual std::shared_ptr<common::data::player::PlayerLogic> get_player() = 0;
  // A separate method because shared_ptr return types are not covariant: an override of one cannot
  // return the other.
  virtual std::shared_ptr<const common::data::player::PlayerPeek> getPlayer() = 0;
  // The stored town content with the particle override (8250 before one
  // is chosen).
  virtual common::data::town::TownContentLogic getTownContent() const = 0;
  virtual std::shared_ptr<common::data::challengePoint::DailyChallengePointLogic> getDailyChallengePoint(
      lang::Int id) = 0;
  // Made anew with the game systems unlocked at the call, so a repository kept across an unlock
  // still shows the earlier state.
  virtual std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> getEventRepository() = 0;
  virtual std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() = 0;
  // The triggered tutorials over the player's save record (2000 before
  // login).
  virtual std::unique_ptr<common::data::tutorial::TriggeredTutorialRepository> getTriggeredTutorialRepository() = 0;
  // The first-run tutorial's route over the loaded save record (2001
  // before it loads).
  virtual std::unique_ptr<common::data::tutorial::StartTutorialRepository> getStartTutorialRepository() = 0;

  // Needs a loaded state, because the missions' names read the quest and event repositories;
  // without one it raises ClientError 2000.
  virtual std::shared_ptr<common::data::mission::repository::MissionRepository> getMissionRepository() = 0;
  virtual std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> getGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::growthFund::GrowthFundLogic> getGrowthFund() const = 0;
  virtual std::shared_ptr<common::data::bonus::LoginBonusRepository> getLoginBonusRepository() const = 0;

  virtual void queueToast(const ui::component::toast::ToastKind& toast) = 0;
  // Sets the particle values that getTownContent lays over the stored content. Both parameters are
  // lang::Int, so swapped arguments compile without complaint; the emission rate comes first.
  virtual void overwriteTownContent(lang::Int particleEmittionRate, lang::Int particleFrameRateDivision) = 0;
  virtual void resetTownContent() = 0;

 protected:
  GlobalLogicForOperationLogic() = default;
};

}  // namespace vavuzav::context::global
