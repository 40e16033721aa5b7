/*
 * Implements the read-only view of a premium bonus day on top of one table row. The constructor
 * resolves the group id and index to that row, and the getters then read it without another
 * lookup. The object shares ownership of both the row and the asset container.
 */
#pragma once
// One premium login bonus day over its row, looked up when made.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusPeek.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bonus {

class PremiumLoginBonusLogic final : public PremiumLoginBonusPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.PremiumLoginBonusLogic";

  PremiumLoginBonusLogic(std::string id, lang::Int index,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets);

  PremiumLoginBonusKey get_key() const override;
  // Refers to the string inside the held row, not to a copy, so the caller must not keep the
  // reference longer than the row lives.
  const std::string& get_name() const override { return values->name; }
  lang::Option<lang::Int> get_rarity() const override;
  const lang::Option<std::string>& get_imageAssetPath() const override { return values->image_asset_path; }
  std::vector<LoginBonusKind> get_bonusRewards() const override;
  std::string toString() const override;

  // The order of these four fields matters: values is looked up through the three above it.
  std::string id;
  lang::Int index;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets;
  std::shared_ptr<const PremiumLoginBonusValues> values;
};

}  // namespace vavuzav::common::data::bonus
