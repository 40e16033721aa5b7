/*
 * Makes premium bonus day objects on request from one shared asset container. A key is split into
 * group id and index and takes the same path as a direct call.
 */
#pragma once
// The premium login bonus days by group and index.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusKey.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bonus {

class PremiumLoginBonusRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.PremiumLoginBonusRepository";

  // Inside the move, assets is the parameter, which hides the field of that name.
  explicit PremiumLoginBonusRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
      : assets(std::move(assets)) {}

  // Each call builds a new object and looks the row up again; nothing is cached here.
  PremiumLoginBonusLogic get(const std::string& groupId, lang::Int index) const { return {groupId, index, assets}; }
  PremiumLoginBonusLogic getByKey(const PremiumLoginBonusKey& key) const {
    return get(key.groupId.value, key.index_.value);
  }

  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets;
};

}  // namespace vavuzav::common::data::bonus
