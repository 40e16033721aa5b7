#pragma once
#include <string_view>

namespace vavuzav::scene::battle::battle::zako {

struct ZakoImpl {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.zako.ZakoImpl";
  // The state a minor enemy enters when it vanishes.
  static constexpr std::string_view VANISH_STATE_ID = "vanish";
};

}  // namespace vavuzav::scene::battle::battle::zako
