/*
 * Joins the three box gacha tables into logic objects. getBoxGachaLogic reads them under one box
 * gacha id, copies each box row with its rewards into a BoxData and hands the list to
 * BoxGachaLogic. Lookups of a single reward go through rewardRow and end in the same converters,
 * so a capsule is built alike in a lineup or alone. BoxLogic uses these lookups to turn the
 * server's reward ids into capsules.
 */
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"

#include <utility>

#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"

namespace vavuzav::common::data::boxGacha {

// The tables are fetched through the logicAssets member because the parameter has been moved from.
// Members are initialized in declaration order, so logicAssets must stay declared ahead of the
// tables.
BoxGachaRepository::BoxGachaRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : logicAssets(std::move(assets)),
      boxGachaTable(logicAssets->getMasterTable<BoxGachaTable>()),
      boxTable(logicAssets->getMasterTable<BoxTable>()),
      rewardTable(logicAssets->getMasterTable<BoxRewardTable>()) {}

BoxRewardData BoxGachaRepository::getRewardDataFromRewardValues(lang::Int rewardId, const BoxRewardValues& row) {
  return BoxRewardData{{rewardId}, row.number_per_capsule, row.reward_kind};
}

BoxCapsuleData BoxGachaRepository::getCapsuleDataFromRewardValues(lang::Int rewardId, const BoxRewardValues& row) {
  // The number starts as the capsule count of a full box; BoxLogic overwrites it where it needs a
  // drawn count or a single capsule.
  return BoxCapsuleData{row.feature_kind, row.list_order, row.capsule_number,
                        getRewardDataFromRewardValues(rewardId, row)};
}

const BoxRewardValues& BoxGachaRepository::rewardRow(lang::Int boxGachaId, lang::Int boxId,
                                                     lang::Int rewardId) const {
  // The callers convert the row to a value at once, so no reference to it leaves the repository.
  return *rewardTable->get_data().get(boxGachaId)->get(boxId)->get(rewardId);
}

BoxCapsuleData BoxGachaRepository::getCapsuleData(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) const {
  return getCapsuleDataFromRewardValues(rewardId, rewardRow(boxGachaId, boxId, rewardId));
}

BoxRewardData BoxGachaRepository::getBoxRewardData(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) const {
  return getRewardDataFromRewardValues(rewardId, rewardRow(boxGachaId, boxId, rewardId));
}

std::shared_ptr<BoxGachaLogic> BoxGachaRepository::getBoxGachaLogic(lang::Int boxGachaId) const {
  const auto& row = *boxGachaTable->get_data().get(boxGachaId);
  const auto& boxRows = *boxTable->get_data().get(boxGachaId);
  // All three lookups come before the first box is built, so an id missing from one of the tables
  // fails early.
  const auto& rewardRows = *rewardTable->get_data().get(boxGachaId);
  std::vector<BoxData> boxes;
  for (const auto boxId : boxRows.rawKeys()) {
    const auto& box = *boxRows.get(boxId);
    BoxData data;
    data.id = boxId;
    data.name = box.name;
    data.shortName = box.short_name;
    data.requiredBoxId = box.required_box_id;
    data.thumbnail = box.thumbnail;
    data.lockedThumbnail = box.locked_thumbnail;
    data.emptyThumbnail = box.empty_thumbnail;
    data.logoImage = box.logo_image;
    data.contentColor = box.content_color;
    data.gearColor = box.gear_color;
    data.advanceDrawNumber = box.advance_draw_number;
    data.resetKind = box.reset_kind;
    data.resetLimit = box.reset_limit;
    data.startTime = box.start_time;
    data.endTime = box.end_time;
    const auto& rewards = *rewardRows.get(boxId);
    for (const auto rewardId : rewards.rawKeys()) {
      // The lineup takes the key order of the reward table; BoxLogic sorts by listOrder later
      // where a screen needs it.
      data.rewardLineup.set(rewardId, getCapsuleDataFromRewardValues(rewardId, *rewards.get(rewardId)));
    }
    boxes.push_back(std::move(data));
  }
  // The boxes are passed in table order, as BoxGachaLogic sorts them by id itself.
  return std::make_shared<BoxGachaLogic>(boxGachaId, row.cost_kind, row.cost_number, row.start_time, row.end_time,
                                         boxes, row.background_animation, row.change_bgm);
}

std::vector<std::shared_ptr<BoxGachaLogic>> BoxGachaRepository::getAllBoxGachas() const {
  std::vector<std::shared_ptr<BoxGachaLogic>> out;
  // One box gacha lacking its boxes or rewards fails the whole call, since none is skipped.
  for (const auto id : boxGachaTable->get_data().rawKeys()) out.push_back(getBoxGachaLogic(id));
  return out;
}

}  // namespace vavuzav::common::data::boxGacha
