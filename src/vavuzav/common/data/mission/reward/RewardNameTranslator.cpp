/*
 * Finds the text to show for a mission stage's reward, judging the stage by the first entry of its
 * reward list alone. Rewards without an id take a fixed UI string, while the others look up the
 * name behind their id. The toast methods share that rule: a stage whose first reward is a degree
 * is passed on to the degree toast, and the rest use the mission's own name.
 */
#include "vavuzav/common/data/mission/reward/RewardNameTranslator.hpp"

#include <memory>

#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/degree/DegreeLogic.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogic.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::reward {

using common::MissionRewardKind;

std::string RewardNameTranslator::translateFromMissionStage(const common::MissionStageLogic& stage) const {
  const auto assets = globalLogic.getLogicAssets();
  // The list must hold at least one reward, since front() on an empty one is undefined. The entry
  // is copied, so the getIf pointers below point into this local and stay valid until the method
  // returns.
  const auto first = stage.getRewardKinds().front();
  if (first.is<MissionRewardKind::Stone>()) return assets->getUiString("common_stone");
  if (const auto* item = first.getIf<MissionRewardKind::Item>()) return globalLogic.getItem(item->value.item_id.value).get_name();
  if (const auto* equipment = first.getIf<MissionRewardKind::Equipment>()) {
    return item::GeneralEquipmentLogic(equipment->value.equipment_id, assets).name();
  }
  if (first.is<MissionRewardKind::Mana>()) return assets->getUiString("common_mana");
  if (const auto* character = first.getIf<MissionRewardKind::Character>()) {
    return globalLogic.getGeneralCharacter(character->value.character_id.value)->get_name();
  }
  if (first.is<MissionRewardKind::Exp>()) return assets->getUiString("common_pool_experience");
  // Degree is the remaining case and is read without a test, so a new reward kind needs its own
  // branch above this line.
  return data::degree::DegreeLogic(first.as<MissionRewardKind::Degree>().value.degree_id.value, assets).get_name();
}

MissionToastContent RewardNameTranslator::translateToastContentFromMissionStage(common::MissionStageLogic& stage) const {
  const auto first = stage.getRewardKinds().front();
  // Later rewards are not looked at: with an item first and a degree second, the toast names the
  // mission, not the degree.
  if (const auto* title = first.getIf<MissionRewardKind::Degree>()) {
    return translateToastContentFromDegree(title->value.degree_id.value);
  }
  return {globalLogic.getLogicAssets()->getUiString("toast_title_mission"), stage.getMissionName()};
}

// Needs only the id, so a degree can be toasted without a stage at hand.
MissionToastContent RewardNameTranslator::translateToastContentFromDegree(lang::Int degreeId) const {
  const auto assets = globalLogic.getLogicAssets();
  const std::string name = data::degree::DegreeLogic(degreeId, assets).get_name();
  // The degree's name is handed to the message text under the key "name".
  return {std::string(), assets->getUiStringWithContext("degree_toast_message", tools::UiStringContext{{"name", name}})};
}

}  // namespace vavuzav::common::data::mission::reward
