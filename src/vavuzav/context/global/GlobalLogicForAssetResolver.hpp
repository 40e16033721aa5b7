#pragma once
// What the asset groups' contents read of the game state: the facade's
// getters as group resolution and the scene path builders see them. Every
// getter but getLogicAssets gives a fresh object (the quest repository is
// made once and reused, as the facade keeps it).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::config::core {
class DevConfig;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
class PlayerLogic;
}
namespace vavuzav::common::data::quest::reward {
class AdditionalRewardRepository;
}
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
class GeneralCharacterPeek;
}  // namespace vavuzav::common::data::character
namespace vavuzav::common::data::item {
class GeneralEquipmentPeek;
}
namespace vavuzav::common::data::quest::repository::model {
class QuestModelRepository;
}
namespace vavuzav::common::data::event {
class EventRepository;
}
namespace vavuzav::common::data::gacha {
class GachaRepository;
}
namespace vavuzav::common::data::boxGacha {
class BoxGachaRepository;
}
namespace vavuzav::common::data::bonus {
class LoginBonusRepository;
}
namespace vavuzav::common::data::banner::feature {
class FeatureAnnouncementRepository;
}
namespace vavuzav::common::data::town {
class TownContentLogic;
}
namespace vavuzav::common::data::localStore {
struct StoredMiscData;
}

namespace vavuzav::context::global {

class GlobalLogicForAssetResolver {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForAssetResolver";
  virtual ~GlobalLogicForAssetResolver() = default;

  // Always the same container.
  virtual std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const = 0;
  // ClientError 2025 while the clock holds no time.
  virtual common::time::AppTime getTime() = 0;
  virtual std::shared_ptr<const common::data::player::PlayerPeek> getPlayer() = 0;
  // The same player with what only the full logic answers (the quests'
  // thumbnails for the player).
  virtual std::shared_ptr<common::data::player::PlayerLogic> getPlayerLogic() = 0;
  virtual std::shared_ptr<const common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int id) const = 0;
  virtual std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> getAllCharacters() const = 0;
  virtual std::shared_ptr<const common::data::item::GeneralEquipmentPeek> getGeneralEquipment(lang::Int id) const = 0;
  virtual std::shared_ptr<common::data::quest::repository::model::QuestModelRepository> getQuestRepository() = 0;
  // The event repository with its game-system locks.
  virtual std::shared_ptr<common::data::event::EventRepository> getEventRepositoryLogic() = 0;
  virtual std::shared_ptr<common::data::gacha::GachaRepository> getGachaRepositoryLogic() const = 0;
  virtual std::shared_ptr<common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::bonus::LoginBonusRepository> getLoginBonusRepository() const = 0;
  virtual std::shared_ptr<common::data::banner::feature::FeatureAnnouncementRepository>
  getFeatureAnnouncementRepository() const = 0;
  // The stored miscellany (the completed feature announcements among it);
  // ClientError 6501 before it is loaded.
  virtual const common::data::localStore::StoredMiscData& getStoredMiscData() const = 0;
  // The town content of the id, with the status's particle override.
  virtual common::data::town::TownContentLogic getTownContentById(lang::Int id) const = 0;
  virtual bool isDuringTutorial() const = 0;
  virtual const config::core::DevConfig& getDevConfig() const = 0;
  // --- What the battle groups read besides.
  // The running events' additional rewards.
  virtual std::shared_ptr<const common::data::quest::reward::AdditionalRewardRepository>
  getAdditionalRewardRepository() = 0;
  // The options' weight-saving mode: 1 on, 0 off or never stored.
  virtual lang::Int getWeightSavingMode() = 0;
};

}  // namespace vavuzav::context::global
