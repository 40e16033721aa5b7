#pragma once
// The characters that join through the story, over the story-join table
// (read once, in table order): the ones a player has unlocked by clearing
// their quests, the town character among the unlocked ones not yet owned,
// and the ones that join when a given quest is cleared.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/StoryJoinCharacterValues.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}  // namespace vavuzav::common::data::player

namespace vavuzav::common::data::character::repository {

class StoryJoinCharacterRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.repository.StoryJoinCharacterRepository";
  // The starting best priority of the town-character search: a character
  // of this priority or lower is never the town character.
  static constexpr lang::Int LOWEST_PRIORITY = -1000000;

  StoryJoinCharacterRepository(std::shared_ptr<quest::repository::QuestRepository> questRepository,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // The characters whose quest the player has cleared, whatever their join
  // type, in table order. A quest the repository does not know fails there.
  std::vector<master::generated::CharacterId> getUnlockedCharacterIds(const player::PlayerLogic& player) const;
  // The unlocked character the player does not own of the highest
  // priority, the lowest id among equals; none when no such character lies
  // above LOWEST_PRIORITY.
  lang::Option<master::generated::CharacterId> getTownCharacterId(const player::PlayerLogic& player) const;
  // The row's priority; ClientError 8601 for a character without a row.
  lang::Int getPriority(master::generated::CharacterId id) const;
  // The characters of join type "quest" whose quest is this one (same
  // category code and id), in table order.
  std::vector<master::generated::CharacterId> getJoiningCharacterIdByQuestClear(
      const quest::id::QuestIdGroupKind& questId) const;

  const std::shared_ptr<quest::repository::QuestRepository> questRepository;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  ds::OrderedMap<lang::Int, std::shared_ptr<const StoryJoinCharacterValues>> data_;
};

}  // namespace vavuzav::common::data::character::repository
