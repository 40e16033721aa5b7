/*
 * Chooses a text in two passes over master tables: the first collects the ids of the groups whose
 * quest rows accept the quest, the second collects the texts belonging to those groups. One random
 * index then picks among them. Both tables are asked for again on each call, so no selection is
 * kept between calls. The random source is held by reference and must outlive the repository.
 */
#include "vavuzav/common/data/tips/AdviceTextRepository.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/data/tips/AdviceTextTables.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tips {

AdviceTextRepository::AdviceTextRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                           random::RandomNumberGenerator& random)
    : logicAssets_(std::move(logicAssets)), random_(random) {}

bool AdviceTextRepository::matchPlayKind(const quest::id::QuestIdGroupKind& quest, AdviceTextQuestPlayKind playKind) {
  if (playKind == AdviceTextQuestPlayKind::Both) return true;
  // Any quest kind other than Single counts as multi here.
  const bool single = quest.is<quest::id::QuestIdGroupKind::Single>();
  return single ? playKind == AdviceTextQuestPlayKind::Single : playKind == AdviceTextQuestPlayKind::Multi;
}

lang::Option<std::string> AdviceTextRepository::getText(const quest::id::QuestIdGroupKind& quest) const {
  std::vector<std::string> groups;
  const auto& groupRows = logicAssets_->getMasterTable<AdviceTextQuestGroupTable>()->get_data();
  for (const lang::Int key : groupRows.rawKeys()) {
    const auto& row = *groupRows.get(key);
    if (!matchPlayKind(quest, row.play_kind)) continue;
    if (!quest::id::QuestRangeReferenceIdKindTools::containsQuest(row.quest, quest)) continue;
    // The second pass only tests membership, so this check keeps the list short; a repeated id
    // would not add its texts twice.
    if (std::find(groups.begin(), groups.end(), row.group_id) == groups.end()) groups.push_back(row.group_id);
  }
  if (groups.empty()) return lang::None;

  std::vector<std::shared_ptr<const AdviceTextValues>> candidates;
  const auto& texts = logicAssets_->getMasterTable<AdviceTextTable>()->get_data();
  for (const lang::Int key : texts.rawKeys()) {
    const auto& row = texts.get(key);
    if (std::find(groups.begin(), groups.end(), row->group_id) != groups.end()) candidates.push_back(row);
  }
  if (candidates.empty()) return lang::None;
  // Three candidates give the range 0 to 2. An empty list has already returned, so the upper bound
  // is never -1.
  const lang::Int index = random_.randomRange(0, static_cast<lang::Int>(candidates.size()) - 1);
  return lang::Some(candidates[static_cast<std::size_t>(index)]->text);
}

}  // namespace vavuzav::common::data::tips
