#pragma once
// The shared base of the conditions on cleared quests: every listed quest,
// reached through the repository, must be cleared by the player. Its texts
// name the quests in list order, each by the phrase of its kind of id; a
// tutorial or skill-preview id can never be a requirement and has none
// (ClientError 2600, 2607), though the test itself accepts every id.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::quest::condition {

class QuestConditionByQuestClear {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestConditionByQuestClear";
  static constexpr lang::Int DISPLAY_ORDER = 110;
  static constexpr lang::Int TUTORIAL_NOT_CONDITION = 2600;
  static constexpr lang::Int SKILL_PREVIEW_NOT_CONDITION = 2607;

  QuestConditionByQuestClear(std::vector<id::QuestIdGroupKind> needQuestIds,
                             std::shared_ptr<repository::QuestRepository> questRepository)
      : needQuestIds(std::move(needQuestIds)), questRepository(std::move(questRepository)) {}

  // An empty list passes.
  bool check(const player::PlayerPeek& player) const;
  std::vector<id::QuestIdGroupKind> getNotClearedQuestIdsForCondition(const player::PlayerPeek& player) const;
  // One text per id, in the order given; the whole call fails on an id
  // that has no phrase.
  std::vector<std::string> getMessages(const player::PlayerPeek& player, const std::vector<id::QuestIdGroupKind>& ids,
                                       context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> readableMessages(context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> readableMessagesWhenUnselectable(context::global::GlobalLogicForSection& global) const;
  // The character's name, led by its nickname in the nickname surround
  // when it has one.
  static std::string getCharacterNameWithNickname(context::global::GlobalLogicForSection& global,
                                                  master::generated::CharacterId characterId);

  std::vector<id::QuestIdGroupKind> needQuestIds;
  std::shared_ptr<repository::QuestRepository> questRepository;

 private:
  std::string message(const player::PlayerPeek& player, const id::QuestIdGroupKind& id,
                      context::global::GlobalLogicForSection& global) const;
};

}  // namespace vavuzav::common::data::quest::condition
