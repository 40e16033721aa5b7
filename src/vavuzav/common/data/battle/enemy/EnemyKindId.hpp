#pragma once
// An enemy's kind id: the text form of its master id ("Zako(z1)",
// "Boss(GeneralBoss(b1))", "Funnel(Funnel(f1))").
#include <string>
#include <string_view>

#include "vavuzav/common/data/battle/enemy/EnemyMasterId.hpp"

namespace vavuzav::common::data::battle::enemy {

class EnemyKindId final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.EnemyKindId";
  static std::string fromMasterId(const EnemyMasterId& id) { return id.toString(); }
};

}  // namespace vavuzav::common::data::battle::enemy
