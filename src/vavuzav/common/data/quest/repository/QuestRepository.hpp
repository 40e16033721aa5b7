#pragma once
// The quests by identity, as the rules outside the quest model ask for
// them. The quest model's repository implements it.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::repository {

class QuestRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.repository.QuestRepository";
  virtual ~QuestRepository() = default;

  // The quest of the identity (single or co-operative by its group); an
  // identity the repository does not know fails here, never with null.
  virtual std::shared_ptr<common::QuestLogic> getQuest(const id::QuestIdGroupKind& id) = 0;
};

}  // namespace vavuzav::common::data::quest::repository
