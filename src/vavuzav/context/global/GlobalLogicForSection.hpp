#pragma once
// The facade as the sections and the game rules serving them see it: the
// time, the configuration, the status tests, the screen rectangles, the
// player read-only, the getters over master data and what the logic layer
// loaded for the views. It offers questions and getters only; nothing here
// changes the logic's state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/achievement/AchievementIdFwd.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/global/ApplicationOptionPeek.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
class GeneralCharacterPeek;
}  // namespace vavuzav::common::data::character
namespace vavuzav::common::data::character::parameter {
class RaceLogic;
class CharacterTagLogic;
}
namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}
namespace vavuzav::common::data::item {
class ItemLogic;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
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
namespace vavuzav::common::data::shop {
class ShopProductRepository;
}
namespace vavuzav::common::data::growthFund {
class GrowthFundLogic;
}
namespace vavuzav::common::data::notification {
class NotificationPeek;
}
namespace vavuzav::common::data::achievement {
class AchievementRepository;
}
namespace vavuzav::common::data::bossBattle {
class BossBattleRepository;
}
namespace vavuzav::common::data::campaign {
class CampaignRepository;
}
namespace vavuzav::common::data::campaign::specialExchange {
class SpecialExchangeCampaignRepository;
}
namespace vavuzav::common::data::collectItem {
class CollectItemEventRepository;
}
namespace vavuzav::common::data::degree {
class DegreePeek;
}
namespace vavuzav::common::data::item {
class GeneralEquipmentPeek;
}
namespace vavuzav::common::data::quest::repository::model {
class QuestModelRepository;
}
namespace vavuzav::common::data::town {
class TownContentLogic;
}
namespace vavuzav::registry {
class ValueTree;
}
namespace velmiro::timeline {
class PlayheadTimeline;
}
namespace vavuzav::scene::battle::battle::debug {
struct BattleDebugSettings;
}

namespace vavuzav::context::global {

class GlobalLogicForSection : public common::data::config::ConfigProvider, public common::time::AppTimeProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForSection";
  ~GlobalLogicForSection() override = default;

  // Status tests.
  virtual bool isApplicationActive() const = 0;
  virtual bool isDuringTutorial() const = 0;
  virtual bool isGlobalLoaded() const = 0;
  virtual bool isAfterTutorialGlobalLoaded() const = 0;
  virtual bool needsDownloadAsset() const = 0;
  // Whether the named game system is open to the player now (never during
  // the tutorial).
  virtual bool isGameSystemUnlocked(std::string_view name) const = 0;
  // The analytics service's token of an event key (its row of the
  // analytics event table; ClientError 8013 while the table is not loaded,
  // 8601 for a key it does not hold).
  virtual std::string getAdjustEventToken(std::string_view key) const = 0;

  // Stored records and debug switches. A new read-only view of the
  // options record on every call; ClientError 6503 "应用设定尚未加载。"
  // before the record is loaded.
  virtual std::unique_ptr<ApplicationOptionPeek> getApplicationOption() = 0;
  virtual const scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const = 0;

  // Screen rectangles in design-screen pixels.
  virtual common::geom::Rectangle getMaxRect() const = 0;
  virtual common::geom::Rectangle getSafeArea() const = 0;

  // The player model kept for the loaded save record, read-only;
  // ClientError 2000 "尚未登录" without one.
  virtual std::shared_ptr<const common::data::player::PlayerPeek> getPlayer() = 0;

  // Master data: the container, and a new view of one row on every call.
  virtual std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const = 0;
  virtual std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> getAllCharacters() const = 0;
  virtual std::shared_ptr<const common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int id) const = 0;
  virtual common::data::character::parameter::RaceLogic getRace(const std::string& race) const = 0;
  virtual common::data::character::parameter::CharacterTagLogic getCharacterTag(const std::string& tag) const = 0;
  virtual common::data::item::ItemLogic getItem(lang::Int id) const = 0;
  virtual std::shared_ptr<const common::data::item::GeneralEquipmentPeek> getGeneralEquipment(lang::Int id) const = 0;
  // One title (8601 for an id the title table lacks).
  virtual std::shared_ptr<const common::data::degree::DegreePeek> getDegree(lang::Int id) const = 0;
  // The stored town content with the particle override (8250 before one
  // is chosen).
  virtual common::data::town::TownContentLogic getTownContent() const = 0;
  // What the logic layer loaded for the views: the timeline of a path
  // (ClientError 8016 "<path>的时间轴数据尚未加载") and the UI data of a key
  // (8007 "<key>的UI JSON尚未加载") when no loaded group holds it.
  virtual std::shared_ptr<velmiro::timeline::PlayheadTimeline> getTimeline(const std::string& path) const = 0;
  virtual std::shared_ptr<const registry::ValueTree> getUiData(const std::string& key) const = 0;
  // A new event repository, with the game systems unlocked at the call.
  virtual std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> getEventRepository() = 0;
  // The quest repository over the loaded state, kept until the caches
  // clear (2000 before login).
  virtual std::shared_ptr<common::data::quest::repository::model::QuestModelRepository> getQuestRepository() = 0;
  // New on every call: the boss battles and collect-item events unlocked
  // at the call, the campaigns, the special exchanges over the saved
  // statuses.
  virtual std::shared_ptr<common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const = 0;
  virtual std::shared_ptr<common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository()
      const = 0;
  virtual std::shared_ptr<common::data::campaign::CampaignRepository> getCampaignRepository() const = 0;
  virtual std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() = 0;
  // The achievements over the loaded data's recorded regular stages.
  virtual std::shared_ptr<common::data::achievement::AchievementRepository> getAchievementRepository() const = 0;
  virtual std::vector<common::data::achievement::AchievementId> getAllAchievementIds() const = 0;
  virtual std::vector<common::data::achievement::AchievementId> getUnlockedAchievementIds() const = 0;
  // New on every call. The missions' names read the quest and event
  // repositories (ClientError 2000 "尚未登录" without a loaded state).
  virtual std::shared_ptr<common::data::mission::repository::MissionRepository> getMissionRepository() = 0;
  virtual std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> getGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::shop::ShopProductRepository> getShopProductRepository() const = 0;
  virtual std::shared_ptr<common::data::growthFund::GrowthFundLogic> getGrowthFund() const = 0;
  // 8601 for an id the notification table lacks.
  virtual std::shared_ptr<common::data::notification::NotificationPeek> getNotification(lang::Int id) const = 0;

 protected:
  GlobalLogicForSection() = default;
};

}  // namespace vavuzav::context::global
