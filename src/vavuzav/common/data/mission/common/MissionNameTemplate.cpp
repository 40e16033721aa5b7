/*
 * Turns a mission's source name into the text shown for one stage by replacing placeholder tokens.
 * execute passes the text through one step per token; a step whose token is absent returns the
 * text untouched, and otherwise it takes its value from the mission's trigger, the quest or event
 * repositories, the master assets or the stage. A token whose trigger the mission lacks raises a
 * ClientError naming the mission and the token. This class caches no results, so each call looks
 * its values up again.
 */
#include "vavuzav/common/data/mission/common/MissionNameTemplate.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/mission/common/EventRepositoryForMissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mission::common {

namespace {

// Every occurrence, left to right; the scan goes on after what it put in.
std::string replaceAll(std::string text, std::string_view token, const std::string& replacement) {
  std::size_t at = text.find(token);
  while (at != std::string::npos) {
    text.replace(at, token.size(), replacement);
    // Resuming past the inserted text keeps the loop finite even if the replacement contains the
    // token.
    at = text.find(token, at + replacement.size());
  }
  return text;
}

bool holds(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

// Being noreturn, it lets callers read the option or list after their check without an else. For a
// mission shown as [RegularMissionLogic id: 12] the message starts with ID: [RegularMissionLogic
// id: 12]: or, when bracketed, with [[RegularMissionLogic id: 12]].
[[noreturn]] void fail(lang::Int code, const MissionLogic& mission, std::string_view middle, std::string_view token,
                       std::string_view end, bool bracketed = false) {
  std::string message = bracketed ? "[" + mission.toString() + "]" : "ID: " + mission.toString() + ":";
  throw error::ClientError(code, message + std::string(middle) + std::string(token) + std::string(end));
}

constexpr std::string_view kQuestNumberMiddle = " ミッション名にクエスト番号置換文字列 ";
constexpr std::string_view kChapterMiddle = " ミッション名にチャプター番号置換文字列 ";
constexpr std::string_view kQuestNameMiddle = " ミッション名にクエスト名置換文字列 ";
constexpr std::string_view kNoQuestEnd = " が使用されていますが、クエストが条件のミッションではありません";
constexpr std::string_view kOneQuestEnd = " を使用する場合、対象クエストは1つである必要があります";

}  // namespace

// All four must be non-null, because the steps dereference them or pass them on without a check.
MissionNameTemplate::MissionNameTemplate(std::shared_ptr<quest::repository::QuestRepository> questRepository,
                                         std::shared_ptr<quest::repository::EventRepositoryPeek> eventRepository,
                                         std::shared_ptr<EventRepositoryForMissionNameTemplate> eventsByRange,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset)
    : questRepository(std::move(questRepository)),
      eventRepository(std::move(eventRepository)),
      eventsByRange(std::move(eventsByRange)),
      logicAsset(std::move(logicAsset)) {}

// Each step works on the output of the one before, so a token that arrives inside an inserted name
// is still replaced if its step comes later, but stays if its step has passed. Changing the order
// can therefore change the text.
std::string MissionNameTemplate::execute(const MissionLogic& mission, const MissionStageLogic& stage) const {
  std::string text = mission.getSourceName();
  text = replaceItemName(std::move(text), mission);
  text = replaceEquipmentName(std::move(text), mission);
  text = replaceQuestNumber(std::move(text), mission);
  text = replaceChapterNumber(std::move(text), mission);
  text = replaceQuestName(std::move(text), mission);
  text = replaceQuestRank(std::move(text), mission);
  text = replaceEventName(std::move(text), mission);
  text = replaceTargetValue(std::move(text), stage);
  return replaceXCount(std::move(text), stage);
}

// The mission_phrase_name UI string decides how a name is set off, so item, equipment, quest and
// event names share one style; the quest rank is inserted without it.
std::string MissionNameTemplate::surroundName(const std::string& name) const {
  return logicAsset->getUiStringWithContext("mission_phrase_name", tools::UiStringContext{{"name", name}});
}

// Splits an id number made of the chapter, three digits of stage and three digits of quest. For
// 11002003, thousands is 11002, which gives chapter 11 and stage 2, and the remainder gives quest
// 3.
ChapterStageQuest MissionNameTemplate::convertQuestIdToChapterStageQuest(const quest::id::QuestIdGroupKind& questId) {
  using Group = quest::id::QuestIdGroupKind;
  using Single = quest::id::SingleQuestIdKind;
  using Multi = quest::id::MultiQuestIdKind;
  // An optional rather than 0, so that a kind matched by none of the branches is told apart from
  // any id number. Only single normal, ex and boss battle quests and normal multi quests fill it.
  std::optional<lang::Int> number;
  if (const auto* single = questId.getIf<Group::Single>()) {
    if (const auto* q = single->value.getIf<Single::Normal>()) number = q->value.value;
    if (const auto* q = single->value.getIf<Single::Ex>()) number = q->value.value;
    if (const auto* q = single->value.getIf<Single::BossBattle>()) number = q->value.value;
  } else if (const auto* multi = questId.getIf<Group::Multi>()) {
    if (const auto* q = multi->value.getIf<Multi::Normal>()) number = q->value.value;
  }
  if (!number) {
    throw error::ClientError(NO_CHAPTER_KIND, "关卡 " + lang::show(questId) + " 是不存在章节的关卡类别");
  }
  const lang::Int n = *number;
  const lang::Int thousands = math::tolerantFloor(n / 1000.0);
  return ChapterStageQuest{math::tolerantFloor(thousands / 1000.0), thousands % 1000, n % 1000};
}

// The token test comes before the trigger test, so a mission without an item trigger fails only if
// its name asks for an item name. The other steps that need a trigger follow the same order.
std::string MissionNameTemplate::replaceItemName(std::string text, const MissionLogic& mission) const {
  if (!holds(text, ITEM_NAME)) return text;
  const auto itemId = mission.getTriggerItemId();
  if (itemId.isNone()) {
    fail(NOT_ITEM_MISSION, mission, " ミッション名にアイテム名置換文字列 ", ITEM_NAME,
         " を使用されていますがアイテムが条件のミッションではありません");
  }
  return replaceAll(std::move(text), ITEM_NAME, surroundName(item::ItemLogic(itemId.get(), logicAsset).get_name()));
}

std::string MissionNameTemplate::replaceEquipmentName(std::string text, const MissionLogic& mission) const {
  if (!holds(text, EQUIPMENT_NAME)) return text;
  const auto equipmentId = mission.getTriggerEquipmentId();
  if (equipmentId.isNone()) {
    fail(NOT_ITEM_MISSION, mission, " ミッション名にアイテム名置換文字列 ", EQUIPMENT_NAME,
         " を使用されていますが装備アイテムが条件のミッションではありません");
  }
  return replaceAll(std::move(text), EQUIPMENT_NAME,
                    surroundName(item::GeneralEquipmentLogic(equipmentId.get(), logicAsset).name()));
}

// A range that lists no quest has nothing to show: it fails as a mission
// without a quest range does.
std::string MissionNameTemplate::replaceQuestNumber(std::string text, const MissionLogic& mission) const {
  if (!holds(text, QUEST_NUMBER)) return text;
  const auto range = mission.getTriggerQuestRange();
  if (range.isNone()) fail(NOT_QUEST_MISSION, mission, kQuestNumberMiddle, QUEST_NUMBER, kNoQuestEnd);
  // The range may resolve to several quests, but the phrase has room for one chapter, stage and
  // quest, hence the two size checks; the empty check also has to precede front.
  const auto ids = quest::id::QuestRangeReferenceIdKindTools::getQuestIds(range, *questRepository, *eventRepository);
  if (ids.empty()) fail(NOT_QUEST_MISSION, mission, kQuestNumberMiddle, QUEST_NUMBER, kNoQuestEnd);
  if (ids.size() > 1) fail(NOT_QUEST_MISSION, mission, kQuestNumberMiddle, QUEST_NUMBER, kOneQuestEnd);
  const auto numbers = convertQuestIdToChapterStageQuest(ids.front());
  // Passed as doubles, whereas the chapter and count phrases receive their number as text.
  const tools::UiStringContext context{{"chapter", static_cast<double>(numbers.chapter)},
                                       {"stage", static_cast<double>(numbers.stage)},
                                       {"quest", static_cast<double>(numbers.quest)}};
  return replaceAll(std::move(text), QUEST_NUMBER, logicAsset->getUiStringWithContext("mission_phrase_quest", context));
}

// Several quests are accepted as long as they share a chapter: 11002003 and 11004001 both give 11,
// while adding 12001001 raises MANY_CHAPTERS. A quest of a kind without a chapter fails inside
// convertQuestIdToChapterStageQuest instead.
std::string MissionNameTemplate::replaceChapterNumber(std::string text, const MissionLogic& mission) const {
  if (!holds(text, CHAPTER_NUMBER)) return text;
  const auto range = mission.getTriggerQuestRange();
  if (range.isNone()) fail(NOT_QUEST_MISSION, mission, kChapterMiddle, CHAPTER_NUMBER, kNoQuestEnd);
  const auto ids = quest::id::QuestRangeReferenceIdKindTools::getQuestIds(range, *questRepository, *eventRepository);
  if (ids.empty()) fail(NOT_QUEST_MISSION, mission, kChapterMiddle, CHAPTER_NUMBER, kNoQuestEnd);
  // Set by the first quest and compared with the rest; the empty check above guarantees that it
  // holds a value when it is dereferenced after the loop.
  std::optional<lang::Int> chapter;
  for (const auto& questId : ids) {
    const lang::Int c = convertQuestIdToChapterStageQuest(questId).chapter;
    if (!chapter) chapter = c;
    if (*chapter != c) {
      fail(MANY_CHAPTERS, mission, kChapterMiddle, CHAPTER_NUMBER,
           " を使用する場合、対象チャプターは1つである必要があります");
    }
  }
  return replaceAll(std::move(text), CHAPTER_NUMBER,
                    logicAsset->getUiStringWithContext("mission_phrase_chapter",
                                                       tools::UiStringContext{{"chapter", lang::intToText(*chapter)}}));
}

std::string MissionNameTemplate::replaceQuestName(std::string text, const MissionLogic& mission) const {
  if (!holds(text, QUEST_NAME)) return text;
  const auto range = mission.getTriggerQuestRange();
  if (range.isNone()) fail(NOT_QUEST_MISSION, mission, kQuestNameMiddle, QUEST_NAME, kNoQuestEnd);
  const auto ids = quest::id::QuestRangeReferenceIdKindTools::getQuestIds(range, *questRepository, *eventRepository);
  std::vector<std::shared_ptr<quest::common::QuestLogic>> quests;
  // Each listed quest is fetched before the count is checked, so a range over many quests costs
  // that many lookups before it fails.
  for (const auto& questId : ids) quests.push_back(questRepository->getQuest(questId));
  if (quests.empty()) fail(NOT_QUEST_MISSION, mission, kQuestNameMiddle, QUEST_NAME, kNoQuestEnd);
  if (quests.size() > 1) fail(MANY_QUESTS_FOR_NAME, mission, kQuestNameMiddle, QUEST_NAME, kOneQuestEnd);
  return replaceAll(std::move(text), QUEST_NAME, surroundName(quests.front()->get_rawName()));
}

std::string MissionNameTemplate::replaceQuestRank(std::string text, const MissionLogic& mission) const {
  if (!holds(text, QUEST_RANK)) return text;
  const auto rank = mission.getTriggerQuestRank();
  if (rank.isNone()) {
    fail(NOT_QUEST_RANK_MISSION, mission, " ミッション名にクエスト名置換文字列 ", QUEST_RANK,
         " が使用されていますが、クエストランクが条件のミッションではありません", true);
  }
  const auto table = logicAsset->getMasterTable<quest::repository::model::QuestRankTable>();
  return replaceAll(std::move(text), QUEST_RANK, table->get_data().get(rank.get())->name);
}

std::string MissionNameTemplate::replaceEventName(std::string text, const MissionLogic& mission) const {
  if (!holds(text, EVENT_NAME)) return text;
  const auto range = mission.getTriggerQuestRange();
  lang::Option<std::string> name;
  // name stays none both when the mission has no quest range and when the range names no single
  // event, so the one check below covers both.
  if (range.isSome()) name = eventsByRange->getEventNameFromRange(range.get());
  if (name.isNone()) {
    fail(NOT_QUEST_MISSION, mission, " ミッション名にイベント名置換文字列 ", EVENT_NAME,
         " が使用されていますが、イベント名が条件のミッションではありません");
  }
  return replaceAll(std::move(text), EVENT_NAME, surroundName(name.get()));
}

// The target comes from the stage, so stages of one mission can yield different texts from the
// same source name.
std::string MissionNameTemplate::replaceTargetValue(std::string text, const MissionStageLogic& stage) const {
  if (!holds(text, TARGET_VALUE)) return text;
  return replaceAll(std::move(text), TARGET_VALUE, lang::numberToText(stage.getTargetValue()));
}

std::string MissionNameTemplate::replaceXCount(std::string text, const MissionStageLogic& stage) const {
  if (!holds(text, X_COUNT)) return text;
  const double target = stage.getTargetValue();
  // A target of exactly 1 drops the token altogether, while 3 inserts the mission_phrase_count
  // string with count set to 3.
  if (target == 1) return replaceAll(std::move(text), X_COUNT, std::string());
  return replaceAll(std::move(text), X_COUNT,
                    logicAsset->getUiStringWithContext(
                        "mission_phrase_count", tools::UiStringContext{{"count", lang::numberToText(target)}}));
}

}  // namespace vavuzav::common::data::mission::common
