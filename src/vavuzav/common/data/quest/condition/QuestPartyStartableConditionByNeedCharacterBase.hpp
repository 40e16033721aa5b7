#pragma once
// The shared base of the conditions that need certain characters in the
// party: each needed id must be among the ids the members count as (a
// member counts as its identity character where it has one, else as
// itself). The text names the needed characters in ascending id order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByNeedCharacterBase : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByNeedCharacterBase";
  using CollectFunc = std::function<std::vector<master::generated::CharacterId>(const party::PartyPeek&)>;

  bool satisfied(const party::PartyPeek& party) const override;

  static master::generated::CharacterId getOriginalCharacterId(const vavuzav::common::data::character::GeneralCharacterLogic& character);
  // The ids the given members count as, in member order.
  static std::vector<master::generated::CharacterId> collectTargetCharacterIds(const std::vector<Member>& members);
  std::string formatCharacterNames(const std::vector<master::generated::CharacterId>& ids,
                                   context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;

  std::vector<master::generated::CharacterId> needCharacterIds;
  CollectFunc collectCharacterIdsFunc;
  std::string stringKey;

 protected:
  QuestPartyStartableConditionByNeedCharacterBase(std::vector<master::generated::CharacterId> ids, CollectFunc collect,
                                                  std::string key);
};

}  // namespace vavuzav::common::data::quest::condition
