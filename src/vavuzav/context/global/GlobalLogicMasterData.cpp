// The facade's master-data getters: new views and repositories over the
// logic assets on each call. Apart from the facade's other sources so that
// only this one reads the repositories' headers.
#include "vavuzav/context/global/GlobalLogic.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/campaign/CampaignRepository.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignRepository.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointLogic.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRepository.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::context::global {

// --- Master data

std::shared_ptr<const master::runtime::ILogicAssetContainer> GlobalLogic::getLogicAssets() const { return logicAssets_; }

// Timelines come from the loaded assets, not from the logic assets the other getters use. Before
// those are set, the call throws a ClientError with code 8016 that names the path, so callers get
// an exception here and not a null pointer.
std::shared_ptr<velmiro::timeline::PlayheadTimeline> GlobalLogic::getTimeline(const std::string& path) const {
  if (!loadedAssets_) throw error::ClientError(8016, path + "的时间轴数据尚未加载");
  return loadedAssets_->getTimeline(path);
}

// Follows the same rule as getTimeline with its own code, 8007, and names the key in the message,
// so the two failures can be told apart.
std::shared_ptr<const registry::ValueTree> GlobalLogic::getUiData(const std::string& key) const {
  if (!loadedAssets_) throw error::ClientError(8007, key + "的UI JSON尚未加载");
  return loadedAssets_->getUiData(key);
}

common::data::config::ConfigLogic GlobalLogic::getConfig() const { return common::data::config::ConfigLogic(logicAssets_); }

// Makes one new logic object per key of the character table, in the order the table gives its
// keys. An empty table gives an empty list, and changes to the returned vector do not reach the
// facade.
std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> GlobalLogic::getAllCharacters() const {
  using common::data::character::CharacterTable;
  std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> out;
  for (const lang::Int id : logicAssets_->getMasterTable<CharacterTable>()->get_data().keys()) {
    out.push_back(std::make_shared<common::data::character::GeneralCharacterLogic>(id, logicAssets_));
  }
  return out;
}

std::shared_ptr<const common::data::character::GeneralCharacterPeek> GlobalLogic::getGeneralCharacter(
    lang::Int id) const {
  return std::make_shared<common::data::character::GeneralCharacterLogic>(id, logicAssets_);
}

common::data::character::parameter::RaceLogic GlobalLogic::getRace(const std::string& race) const {
  return common::data::character::parameter::RaceLogic(race, logicAssets_);
}

common::data::character::parameter::CharacterTagLogic GlobalLogic::getCharacterTag(const std::string& tag) const {
  return common::data::character::parameter::CharacterTagLogic(tag, logicAssets_);
}

common::data::item::ItemLogic GlobalLogic::getItem(lang::Int id) const {
  // The braces wrap the plain integer in the id type the item logic takes.
  return common::data::item::ItemLogic({id}, logicAssets_);
}

std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> GlobalLogic::getEventRepository() {
  // Hands out the same kind of object as getEventRepositoryLogic, seen through the narrower quest
  // interface.
  return getEventRepositoryLogic();
}

std::shared_ptr<common::data::event::EventRepository> GlobalLogic::getEventRepositoryLogic() {
  // The flags are matched to the fields of the condition by position, so their order here must
  // follow the order of its declaration. They are read once at this call: if the tower dungeon is
  // unlocked afterwards, a repository made earlier was still given false for it.
  const common::data::event::GameSystemUnlockCondition unlocked{
      isGameSystemUnlocked("event"), isGameSystemUnlocked("challenge_dungeon"), isGameSystemUnlocked("tower_dungeon"),
      isGameSystemUnlocked("expert_single")};
  // The repository gets shared ownership of the facade, which must itself be owned by a shared_ptr
  // for this to work. Storing the result in the facade could therefore keep both alive for good.
  std::shared_ptr<GlobalLogicForDataLogic> self = std::static_pointer_cast<GlobalLogic>(shared_from_this());
  return std::make_shared<common::data::event::EventRepository>(unlocked, std::move(self), getQuestRepository(),
                                                                getBossBattleRepository());
}

std::shared_ptr<common::data::bossBattle::BossBattleRepository> GlobalLogic::getBossBattleRepository() const {
  // The unlock state is read now and passed as a plain flag, so a caller that must notice a later
  // unlock has to ask for a new repository.
  return std::make_shared<common::data::bossBattle::BossBattleRepository>(isGameSystemUnlocked("boss_battle"),
                                                                          logicAssets_);
}

std::shared_ptr<common::data::challengePoint::DailyChallengePointLogic> GlobalLogic::getDailyChallengePoint(lang::Int id) {
  // The point logic sees the facade only as a const player status, yet shares ownership of it, so
  // the logic can be kept after the caller has dropped its own pointer.
  std::shared_ptr<const common::data::player::LogicStatusForPlayerLogic> self =
      std::static_pointer_cast<GlobalLogic>(shared_from_this());
  return std::make_shared<common::data::challengePoint::DailyChallengePointLogic>(id, logicAssets_, std::move(self));
}

std::shared_ptr<common::data::campaign::CampaignRepository> GlobalLogic::getCampaignRepository() const {
  return std::make_shared<common::data::campaign::CampaignRepository>(logicAssets_);
}

std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
GlobalLogic::getSpecialExchangeCampaignRepository() {
  // Passes the same const player status as getDailyChallengePoint, next to the logic assets.
  std::shared_ptr<const common::data::player::LogicStatusForPlayerLogic> self =
      std::static_pointer_cast<GlobalLogic>(shared_from_this());
  return std::make_shared<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>(logicAssets_,
                                                                                                      std::move(self));
}

std::shared_ptr<common::data::collectItem::CollectItemEventRepository> GlobalLogic::getCollectItemEventRepository()
    const {
  // As with the boss battles, the flag is the one that holds at this call.
  return std::make_shared<common::data::collectItem::CollectItemEventRepository>(
      isGameSystemUnlocked("collect_item_event"), logicAssets_);
}

std::string GlobalLogic::uiString(std::string_view key) const {
  // Without the UI string table the key itself is returned, so a screen drawn that early shows the
  // key instead of failing. With the table present, the lookup, including that of an unknown key,
  // is left to getUiString.
  if (!logicAssets_->getMasterTableMaybe<master::generated::UiStringTable>()) return std::string(key);
  return logicAssets_->getUiString(key);
}

}  // namespace vavuzav::context::global
