/*
 * Stateless helpers that read scene values and restore headers, and assemble the co-op scene
 * values; they can be called in any order. Three of the header readers ask whether the header is
 * Single and treat everything else as Multi, so a new kind of header would need each of them
 * looked at again.
 */
#include "vavuzav/common/data/battle/restore/BattleSceneValuesTools.hpp"

#include <utility>

namespace vavuzav::common::data::battle::restore {

lang::Int BattleSceneValuesTools::getFloor(const SingleBattleSceneValues& values) {
  return values.continuationData.isSome() ? values.continuationData.get().terrainIndex : 0;
}

lang::Int BattleSceneValuesTools::getFloor(const MultiBattleSceneValues&) { return 0; }

// Fields are assigned by name on a default-built value, so the order of the fields in the struct
// does not matter here. The arguments are taken by value and moved in.
MultiBattleSceneValues BattleSceneValuesTools::makeMulti(online::battle::message::BattleConnectionConfig config,
                                                         MultiBattleSource source, quest::PlayId playId,
                                                         quest::transition::QuestSceneTransitionSource transitionSource) {
  MultiBattleSceneValues values;
  values.playId = std::move(playId);
  values.transitionSource = std::move(transitionSource);
  values.config = std::move(config);
  values.source = std::move(source);
  return values;
}

// One generic lambda serves both kinds of header, so the value behind each of them must keep a
// field called playId.
quest::PlayId BattleRestoreHeaderValuesTools::getPlayId(const BattleRestoreHeaderValues& header) {
  return header.visit([](const auto& h) { return h.value->playId; });
}

quest::id::QuestIdGroupKind BattleRestoreHeaderValuesTools::getQuestIdGroupKind(
    const BattleRestoreHeaderValues& header) {
  if (const auto* single = header.getIf<BattleRestoreHeaderValues::Single>()) {
    return quest::id::QuestIdGroupKind::Single{single->value->questId};
  }
  return quest::id::QuestIdGroupKind::Multi{header.as<BattleRestoreHeaderValues::Multi>().value->config.questId};
}

AutoButtonMode BattleRestoreHeaderValuesTools::getAutoButtonMode(const BattleRestoreHeaderValues& header) {
  if (const auto* single = header.getIf<BattleRestoreHeaderValues::Single>()) {
    return single->value->source.autoplayData.autoButtonMode;
  }
  // The co-op source nests one level deeper than the single one: the autoplay data sits under
  // myBattleSource.
  return header.as<BattleRestoreHeaderValues::Multi>().value->source.myBattleSource.autoplayData.autoButtonMode;
}

quest::id::QuestGroupKind BattleRestoreHeaderValuesTools::getQuestGroupKind(const BattleRestoreHeaderValues& header) {
  return header.is<BattleRestoreHeaderValues::Single>() ? quest::id::QuestGroupKind::Single
                                                         : quest::id::QuestGroupKind::Multi;
}

}  // namespace vavuzav::common::data::battle::restore
