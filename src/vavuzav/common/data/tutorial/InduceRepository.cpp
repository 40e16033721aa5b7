/*
 * Decides whether a prompt is open by combining three sources: the prompt's table row, the
 * player's quest clears and the list of prompts completed on the device. The row names up to two
 * quests, which are resolved to quest ids and looked up in the quest repository. The completed
 * list is fetched anew on each question, so a prompt marked in between is seen at once. Nothing is
 * written here.
 */
#include "vavuzav/common/data/tutorial/InduceRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/tutorial/InduceCompletionStore.hpp"
#include "vavuzav/common/data/tutorial/InduceTable.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

InduceRepository::InduceRepository(const master::runtime::ILogicAssetContainer& logicAssets,
                                   std::shared_ptr<quest::repository::QuestRepository> questRepository,
                                   std::shared_ptr<const InduceCompletionStore> miscData, bool duringTutorial)
    : table_(logicAssets.getMasterTable<InduceTable>()),
      questRepository_(std::move(questRepository)),
      miscData_(std::move(miscData)),
      duringTutorial_(duringTutorial) {
  // The result is dropped on purpose: a failure to get the rows surfaces at construction, not at
  // the first question.
  table_->get_data();
}

bool InduceRepository::isInduceEnabled(const player::PlayerPeek& player, const master::generated::InduceId& id) const {
  if (duringTutorial_) return false;
  const auto& row = *table_->get_data().get(id.value);
  const auto cleared = [&](const quest::id::QuestReferenceIdKind& reference) {
    return questRepository_->getQuest(quest::id::QuestReferenceIdKindTools::resolve(reference))->isCleared(player);
  };
  // A row without an until-quest is never closed by one; the isSome test also guards the get.
  const bool untilQuestCleared = row.enable_until_clear_quest.isSome() && cleared(row.enable_until_clear_quest.get());
  // Kept as its own value, outside the return expression, so this quest is looked up even when the
  // until-quest has already closed the prompt.
  const bool sinceQuestMissing = row.enable_since_clear_quest.isSome() && !cleared(row.enable_since_clear_quest.get());
  const auto completed = miscData_->getCompletedInduces();
  const bool isCompleted = std::find(completed.begin(), completed.end(), id) != completed.end();
  // With since-quest A and until-quest B, the prompt shows when A is cleared and B is not;
  // clearing both closes it again.
  return !isCompleted && !untilQuestCleared && !sinceQuestMissing;
}

std::vector<master::generated::InduceId> InduceRepository::getAllIds() const {
  std::vector<master::generated::InduceId> ids;
  for (const auto& key : table_->get_data().rawKeys()) ids.push_back({key});
  return ids;
}

}  // namespace vavuzav::common::data::tutorial
