#pragma once
// One participant's autoplay settings. Built in code, the speed is the
// lower of the requested and the allowed level (AutoSpeedLevelTools::min,
// the allowed level first); read back from storage, the fields are taken
// as stored, so a stored speed may lie above the allowed one or outside
// 0..2. Serialized as {autoButtonMode, autoskillMode, autoSpeedLevel,
// allowedAutoSpeedLevel}.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/battle/AutoButtonMode.hpp"
#include "vavuzav/common/data/battle/AutoSkillMode.hpp"
#include "vavuzav/common/data/battle/AutoSpeedLevel.hpp"

namespace vavuzav::common::data::battle {

class BattleAutoplayData {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.BattleAutoplayData";

  AutoButtonMode autoButtonMode{false};
  AutoSkillMode autoskillMode{0};
  AutoSpeedLevel autoSpeedLevel{0};
  AutoSpeedLevel allowedAutoSpeedLevel{0};

  BattleAutoplayData() = default;
  BattleAutoplayData(AutoButtonMode autoButtonMode, AutoSkillMode autoskillMode, AutoSpeedLevel autoSpeedLevel,
                     AutoSpeedLevel allowedAutoSpeedLevel);

  // Button off, skill mode 0, speed X1, allowed X1.
  static BattleAutoplayData getDefaultAutoplayData();
  // Engages the button and lifts Manual to X1; the allowed level is not
  // consulted.
  void startAuto();
  // The button engaged at a speed other than Manual.
  bool isAutoplaying() const;
  // 2 with the button engaged at X2, else 1.
  lang::Int getBattleSpeed() const;

  auto tie() const { return std::tie(autoButtonMode, autoskillMode, autoSpeedLevel, allowedAutoSpeedLevel); }
  static constexpr std::array<std::string_view, 4> kFieldNames{"autoButtonMode", "autoskillMode", "autoSpeedLevel",
                                                               "allowedAutoSpeedLevel"};
  bool operator==(const BattleAutoplayData&) const = default;
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::data::battle
