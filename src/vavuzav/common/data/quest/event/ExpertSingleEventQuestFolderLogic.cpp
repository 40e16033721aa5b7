/*
 * Collects the quests of one folder and derives its status, name, thumbnail and clear count from
 * them. The quest ids are worked out once, during construction, and handed to the base class. The
 * event id selects the folder's row but plays no part in choosing the quests. Player and time come
 * in with each call, so no player state is stored here.
 */
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestFolderLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/constants/QuestConstants.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// The lookup goes by event first and folder second, so one folder id can have a different row
// under each event.
const ExpertSingleEventQuestFolderValues& folderRowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int eventId,
                                                lang::Int folderId) {
  return *assets.getMasterTable<ExpertSingleEventQuestFolderTable>()->get_data().get(eventId)->get(folderId);
}

}  // namespace

// getQuestIds has to be static, since it runs before the base and the members exist.
// eventRepository_ may be moved afterwards because the base, which is initialised first, has
// finished with it by then.
ExpertSingleEventQuestFolderLogic::ExpertSingleEventQuestFolderLogic(
    lang::Int eventId_, lang::Int folderId_, std::shared_ptr<repository::EventRepositoryPeek> eventRepository_,
    std::shared_ptr<repository::QuestRepository> questRepository_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    // The repository is copied, not moved: the arguments' order is not
    // fixed, and the quest ids read it.
    : QuestCategorizeLogicBase(CATEGORY, getQuestIds(folderId_, *eventRepository_, *questRepository_),
                               questRepository_, logicAssets_),
      eventId(eventId_),
      folderId(folderId_),
      eventRepository(std::move(eventRepository_)),
      values(folderRowOf(*logicAssets_, eventId_, folderId_)) {}

std::vector<AnyQuestId> ExpertSingleEventQuestFolderLogic::getQuestIds(lang::Int folderId_,
                                                                       repository::EventRepositoryPeek& events,
                                                                       repository::QuestRepository& quests) {
  std::vector<AnyQuestId> ids;
  for (const lang::Int id : events.getAllExpertSingleEventQuestIds()) {
    const auto quest = quests.getSingleQuest(id::SingleQuestIdKind::ExpertSingleEvent{{id}});
    // The cast gives null both for a null quest and for one of another type, and either is left
    // out.
    const auto* expert = dynamic_cast<const quests::ExpertSingleEventQuestLogic*>(quest.get());
    // For folder 2, with quests 11, 12 and 13 in folders 2, 3 and 2, the result is 11 and 13.
    if (expert != nullptr && expert->get_folderId() == folderId_) ids.push_back(AnyQuestId{id});
  }
  return ids;
}

ExpertSingleEventQuestFolderLogic::Quest ExpertSingleEventQuestFolderLogic::createQuestLogic(AnyQuestId id) const {
  return std::make_shared<quests::ExpertSingleEventQuestLogic>(id.value, questRepository, logicAssets);
}

// The first test that holds decides, so the order matters. New comes before both clear states, and
// Complete before AllClear, so a folder that passes both tests shows Complete. The last None is
// for a folder that is viewable and no longer new but not yet cleared.
status::QuestStatusKind ExpertSingleEventQuestFolderLogic::getStatus(const player::PlayerPeek& player,
                                                                     time::AppTime time) const {
  if (!isViewable(player, time)) return status::QuestStatusKind::None;
  if (isNewStatus(player)) return status::QuestStatusKind::New;
  if (isCompleted(player)) return status::QuestStatusKind::Complete;
  if (isCleared(player)) return status::QuestStatusKind::AllClear;
  return status::QuestStatusKind::None;
}

std::string ExpertSingleEventQuestFolderLogic::getThumbnailImage(const player::PlayerPeek& player,
                                                                 time::AppTime time) const {
  if (isSelectable(player, time)) return values.thumbnail_image;
  return std::string(constants::QuestConstants::PREVENT_SPOILER_THUMBNAIL);
}

// Uses the same test as getThumbnailImage, so name and picture are revealed together.
std::string ExpertSingleEventQuestFolderLogic::getName(const player::PlayerPeek& player, time::AppTime time) const {
  if (isSelectable(player, time)) return values.name;
  return logicAssets->getUiString("quest_name_unknown");
}

lang::Int ExpertSingleEventQuestFolderLogic::clearCount(const player::PlayerPeek& player) const {
  lang::Int count = 0;
  for (const auto& quest : getQuests()) {
    if (quest->isCleared(player)) ++count;
  }
  return count;
}

std::string ExpertSingleEventQuestFolderLogic::getClearCountText(const player::PlayerPeek& player) const {
  // With 2 of 5 quests cleared, "current" is 2.0 and "total" is 5.0; a folder without quests gives
  // 0.0 for both.
  return logicAssets->getUiStringWithContext(
      "boss_list_clear_count",
      tools::UiStringContext{{"current", static_cast<double>(clearCount(player))},
                             {"total", static_cast<double>(getQuests().size())}});
}

}  // namespace vavuzav::common::data::quest::event
