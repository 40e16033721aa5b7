#pragma once
// The name of one stage of a mission: the row's name with its fixed
// "::token::" placeholders replaced, in a fixed order, by the trigger's
// names and the stage's target. Each step replaces every occurrence of its
// token in one pass and never reads what it put in; a step whose token is
// absent looks nothing up and checks nothing. Master data is read afresh
// at every expansion; the object holds no state of its own.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/mission/common/ChapterStageQuest.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::repository {
class QuestRepository;
class EventRepositoryPeek;
}  // namespace vavuzav::common::data::quest::repository

namespace vavuzav::common::data::mission::common {

class EventRepositoryForMissionNameTemplate;
class MissionLogic;
class MissionStageLogic;

class MissionNameTemplate {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionNameTemplate";

  static constexpr lang::Int NOT_QUEST_MISSION = 2510;
  static constexpr lang::Int MANY_QUESTS_FOR_NAME = 2511;
  static constexpr lang::Int NO_CHAPTER_KIND = 2512;
  static constexpr lang::Int MANY_CHAPTERS = 2513;
  static constexpr lang::Int NOT_ITEM_MISSION = 2514;
  static constexpr lang::Int NOT_QUEST_RANK_MISSION = 2516;

  static constexpr std::string_view ITEM_NAME = "::item_name::";
  static constexpr std::string_view EQUIPMENT_NAME = "::equipment_name::";
  static constexpr std::string_view QUEST_NUMBER = "::quest_number::";
  static constexpr std::string_view CHAPTER_NUMBER = "::chapter_number::";
  static constexpr std::string_view QUEST_NAME = "::quest_name::";
  static constexpr std::string_view QUEST_RANK = "::quest_rank::";
  static constexpr std::string_view EVENT_NAME = "::event_name::";
  static constexpr std::string_view TARGET_VALUE = "::target_value::";
  static constexpr std::string_view X_COUNT = "::x_count::";

  // The event repository serves both the quest ranges' event quest lists
  // and the event of a range.
  MissionNameTemplate(std::shared_ptr<quest::repository::QuestRepository> questRepository,
                      std::shared_ptr<quest::repository::EventRepositoryPeek> eventRepository,
                      std::shared_ptr<EventRepositoryForMissionNameTemplate> eventsByRange,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset);

  std::string execute(const MissionLogic& mission, const MissionStageLogic& stage) const;
  // "mission_phrase_name" over the name.
  std::string surroundName(const std::string& name) const;
  // For the main, ex and boss-battle quests (single play) and the co-op
  // boss battles; any other kind fails with ClientError 2512.
  static ChapterStageQuest convertQuestIdToChapterStageQuest(const quest::id::QuestIdGroupKind& questId);

  std::string replaceItemName(std::string text, const MissionLogic& mission) const;
  std::string replaceEquipmentName(std::string text, const MissionLogic& mission) const;
  std::string replaceQuestNumber(std::string text, const MissionLogic& mission) const;
  std::string replaceChapterNumber(std::string text, const MissionLogic& mission) const;
  std::string replaceQuestName(std::string text, const MissionLogic& mission) const;
  std::string replaceQuestRank(std::string text, const MissionLogic& mission) const;
  std::string replaceEventName(std::string text, const MissionLogic& mission) const;
  std::string replaceTargetValue(std::string text, const MissionStageLogic& stage) const;
  std::string replaceXCount(std::string text, const MissionStageLogic& stage) const;

  std::shared_ptr<quest::repository::QuestRepository> questRepository;
  std::shared_ptr<quest::repository::EventRepositoryPeek> eventRepository;
  std::shared_ptr<EventRepositoryForMissionNameTemplate> eventsByRange;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset;
};

}  // namespace vavuzav::common::data::mission::common
