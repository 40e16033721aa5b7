#pragma once
// One normal or limited login bonus day over its row, looked up when the
// object is made (a group or index the table lacks fails there, 8601).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bonus/LoginBonusGroupType.hpp"
#include "vavuzav/common/data/bonus/LoginBonusKey.hpp"
#include "vavuzav/common/data/bonus/LoginBonusValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bonus {

class LoginBonusLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.LoginBonusLogic";
  static constexpr std::string_view NORMAL = "Normal";
  static constexpr std::string_view LIMITED = "Limited";

  LoginBonusLogic(std::string id, lang::Int index, std::shared_ptr<const master::runtime::ILogicAssetContainer> assets);

  LoginBonusKey get_key() const;
  // "Normal" for type 0, "Limited" for 1, none for any other.
  lang::Option<LoginBonusGroupType> get_groupType() const;
  const lang::Option<std::string>& get_name() const { return values->name; }
  const auto& get_voice() const { return values->voice; }
  const lang::Option<std::string>& get_imageAssetPath() const { return values->image_asset_path; }
  const lang::Option<std::string>& get_backgroundImageAssetPath() const { return values->background_image; }
  const lang::Option<std::string>& get_balloonColor() const { return values->balloon_color; }
  time::AppTime get_startTime() const { return values->start_time; }
  time::AppTime get_endTime() const { return values->end_time; }
  lang::Int get_bonusPanelY() const { return values->bonus_panel_y; }
  // ClientError 2352 for a stored rarity outside 1 to 5.
  lang::Option<lang::Int> get_rarity() const;
  std::vector<LoginBonusKind> get_bonusRewards() const;
  std::vector<lang::Int> get_rewardsCharacterIds() const;
  std::string toString() const;

  std::string id;
  lang::Int index;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets;
  std::shared_ptr<const LoginBonusValues> values;
};

}  // namespace vavuzav::common::data::bonus
