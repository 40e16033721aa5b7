#pragma once
// Selectable once the player has learned enough episode nodes on each
// listed character. A character not owned falls short by its whole count,
// also by a count of 0: the requirement still asks for the character.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableCondition.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestSelectableConditionByLearningEpisodeNode final : public QuestSelectableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestSelectableConditionByLearningEpisodeNode";
  static constexpr lang::Int DISPLAY_ORDER = 130;
  using Counts = std::map<master::generated::CharacterId, lang::Int>;

  explicit QuestSelectableConditionByLearningEpisodeNode(Counts episodeNodesCountByCharacterId)
      : episodeNodesCountByCharacterId(std::move(episodeNodesCountByCharacterId)) {}

  // By character, the nodes still missing (the whole count for a character
  // not owned).
  Counts getInsufficientStoryNodesCount(const player::PlayerPeek& player) const;
  bool satisfied(const player::PlayerPeek& player) const override {
    return getInsufficientStoryNodesCount(player).empty();
  }
  // One text per character, by ascending id.
  std::vector<std::string> getMessages(const Counts& counts, context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const override {
    return getMessages(episodeNodesCountByCharacterId, global);
  }
  std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  Counts episodeNodesCountByCharacterId;
};

}  // namespace vavuzav::common::data::quest::condition
