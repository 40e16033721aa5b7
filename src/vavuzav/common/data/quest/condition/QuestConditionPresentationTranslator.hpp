#pragma once
// A quest's conditions as the quest screens list them: the texts of the
// conditions met and of those not met, each list in display order (equal
// orders keep the order gathered). A met condition gives its describing
// texts, an unmet one the texts of what is still missing, never both.
// Item and party conditions come from the battle's startable logic; a
// story quest and a battle without one have none.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/PresentableQuestCondition.hpp"

namespace vavuzav::common::data::party {
class PartyPeek;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
}

namespace vavuzav::common::data::quest::condition {

class QuestConditionPresentationTranslator {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestConditionPresentationTranslator";
  struct Messages {
    std::vector<std::string> satisfied;
    std::vector<std::string> unsatisfied;
    bool operator==(const Messages&) const = default;
  };
  using Condition = std::shared_ptr<const PresentableQuestCondition>;

  explicit QuestConditionPresentationTranslator(context::global::GlobalLogicForSection& globalLogic)
      : globalLogic(&globalLogic) {}

  // The selectable conditions together with the battle's item conditions.
  Messages translateSelectableAndStartableConditions(const player::PlayerPeek& player,
                                                     const common::QuestLogic& quest) const;
  Messages translateItemStartableConditions(const player::PlayerPeek& player, const common::QuestLogic& quest) const;
  // Tested against the party alone.
  Messages translatePartyStartableConditions(const player::PlayerPeek& player, const common::QuestLogic& quest,
                                             const party::PartyPeek& party) const;

  static std::vector<std::string> flattenMessages(const std::vector<Condition>& conditions,
                                                  const std::function<std::vector<std::string>(const Condition&)>& f);
  // -1, 0 or 1 by display order.
  static lang::Int compareByDisplayOrder(const PresentableQuestCondition& a, const PresentableQuestCondition& b);

  context::global::GlobalLogicForSection* globalLogic;

 private:
  Messages present(std::vector<Condition> met, std::vector<Condition> unmet) const;
};

}  // namespace vavuzav::common::data::quest::condition
