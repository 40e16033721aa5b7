#pragma once
// A battle's demand on the make-up of the party it starts with. Its texts
// state the whole requirement, met or not.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/condition/PresentableQuestCondition.hpp"

namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}
namespace vavuzav::common::data::party {
class PartyPeek;
}

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableCondition : public PresentableQuestCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestPartyStartableCondition";
  using Member = std::shared_ptr<const data::character::OwnedCharacterLogic>;

  virtual bool satisfied(const party::PartyPeek& party) const = 0;
  // The requirement's texts, the same whether or not the quest can be
  // selected.
  virtual std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const = 0;
  std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const final {
    return getMessages(global);
  }
  std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const final {
    return getMessages(global);
  }

  // The filled main slots, and the filled main slots followed by the
  // filled unison slots.
  static std::vector<Member> mainMembers(const party::PartyPeek& party);
  static std::vector<Member> allMembers(const party::PartyPeek& party);
};

}  // namespace vavuzav::common::data::quest::condition
