#pragma once
// Builds box gachas from the three box gacha tables, new objects on every
// call, every box in its starting server state.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleData.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardData.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardValuesFwd.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::boxGacha {

class BoxGachaLogic;
class BoxGachaTable;
class BoxRewardTable;
class BoxTable;

class BoxGachaRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxGachaRepository";

  explicit BoxGachaRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // 8601 for a box gacha without a row or boxes, or a box without rewards.
  std::shared_ptr<BoxGachaLogic> getBoxGachaLogic(lang::Int boxGachaId) const;
  std::vector<std::shared_ptr<BoxGachaLogic>> getAllBoxGachas() const;
  // 8601 for a reward without a row.
  BoxCapsuleData getCapsuleData(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) const;
  BoxRewardData getBoxRewardData(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) const;
  static BoxCapsuleData getCapsuleDataFromRewardValues(lang::Int rewardId, const BoxRewardValues& row);
  static BoxRewardData getRewardDataFromRewardValues(lang::Int rewardId, const BoxRewardValues& row);

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<BoxGachaTable> boxGachaTable;
  const std::shared_ptr<BoxTable> boxTable;
  const std::shared_ptr<BoxRewardTable> rewardTable;

 private:
  const BoxRewardValues& rewardRow(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) const;
};

}  // namespace vavuzav::common::data::boxGacha
