#pragma once
// The shared base of the conditions on owned characters: every listed
// character must be owned. Its texts name the characters in ascending id
// order (a character listed twice is named twice).
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::quest::condition {

class QuestConditionByOwnedCharacter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestConditionByOwnedCharacter";

  explicit QuestConditionByOwnedCharacter(std::vector<master::generated::CharacterId> needCharacterIds)
      : needCharacterIds(std::move(needCharacterIds)) {}

  // An empty list passes.
  bool check(const player::PlayerPeek& player) const;
  // The listed ids not owned, in list order, repeats kept.
  std::vector<master::generated::CharacterId> getInsufficientCharacterIds(const player::PlayerPeek& player) const;
  std::vector<std::string> getMessages(std::vector<master::generated::CharacterId> ids,
                                       context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> readableMessages(context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> readableMessagesWhenUnselectable(context::global::GlobalLogicForSection& global) const;
  static constexpr lang::Int DISPLAY_ORDER = 120;

  std::vector<master::generated::CharacterId> needCharacterIds;
};

}  // namespace vavuzav::common::data::quest::condition
