#pragma once
// One quest folder (one boss) of an expert single event: its quests, its
// status, and its name and thumbnail, hidden behind the spoiler forms until
// some quest of it can be selected.
//
// A folder holds every expert quest whose folder id is its own, whatever
// event the quest belongs to: folder ids are shared across events, and the
// folder lists, counts and tests those quests as its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/category/QuestCategorizeLogicBase.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestFolderValues.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}

namespace vavuzav::common::data::quest::event {

class ExpertSingleEventQuestFolderLogic final : public category::QuestCategorizeLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.ExpertSingleEventQuestFolderLogic";
  static constexpr lang::Int CATEGORY = 21;

  // 8601 without the folder's row; the quest ids are fixed here.
  ExpertSingleEventQuestFolderLogic(lang::Int eventId, lang::Int folderId,
                                    std::shared_ptr<repository::EventRepositoryPeek> eventRepository,
                                    std::shared_ptr<repository::QuestRepository> questRepository,
                                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // Every expert quest id, in the event repository's order, whose quest
  // names this folder.
  static std::vector<AnyQuestId> getQuestIds(lang::Int folderId, repository::EventRepositoryPeek& events,
                                             repository::QuestRepository& quests);
  Quest createQuestLogic(AnyQuestId id) const override;
  std::vector<AnyQuestId> getQuestIdsNeedToBeClearedToClear() const override { return questIds; }
  // None with nothing viewable, New with nothing played, then Complete,
  // AllClear, None.
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;
  std::string getThumbnailImage(const player::PlayerPeek& player, time::AppTime time) const;
  std::string getName(const player::PlayerPeek& player, time::AppTime time) const;
  // "boss_list_clear_count" with the cleared and the whole count.
  std::string getClearCountText(const player::PlayerPeek& player) const;
  lang::Int clearCount(const player::PlayerPeek& player) const;
  std::string get_bossLogoImage() const { return values.boss_logo_image; }
  std::string get_backgroundAnimation() const { return values.background_animation; }

  const lang::Int eventId;
  const lang::Int folderId;
  const std::shared_ptr<repository::EventRepositoryPeek> eventRepository;
  const ExpertSingleEventQuestFolderValues values;
};

}  // namespace vavuzav::common::data::quest::event
