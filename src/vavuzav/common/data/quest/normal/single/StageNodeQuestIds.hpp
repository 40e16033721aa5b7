#pragma once
// The quests of a stage node, from the keys of its chapter's quest table:
// (chapter x 1000 + index) x 1000 + number for every number of the node's
// entry, ascending. A chapter the table lacks fails with the table's own
// 8601; a chapter without the node's entry with 2010, naming the node.
#include <algorithm>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::single {

inline constexpr lang::Int NO_QUESTS_IN_STAGE_NODE = 2010;

template <class QuestTable>
std::vector<AnyQuestId> stageNodeQuestIds(const master::runtime::ILogicAssetContainer& assets, lang::Int chapter,
                                          lang::Int stageIndex, const std::string& nodeName) {
  const auto& stages = *assets.getMasterTable<QuestTable>()->get_data().get(chapter);
  if (!stages.exists(stageIndex)) {
    throw error::ClientError(NO_QUESTS_IN_STAGE_NODE, "不存在属于关卡节点 (" + lang::show(chapter) + "-" +
                                                          lang::show(stageIndex) + ") 「" + nodeName + "」 的关卡");
  }
  std::vector<AnyQuestId> ids;
  for (const lang::Int number : stages.get(stageIndex)->rawKeys()) {
    ids.push_back({id::QuestMultipliedIdTools::createWithStageNode(chapter, stageIndex, number)});
  }
  std::sort(ids.begin(), ids.end(), [](AnyQuestId a, AnyQuestId b) { return a.value < b.value; });
  return ids;
}

}  // namespace vavuzav::common::data::quest::normal::single
