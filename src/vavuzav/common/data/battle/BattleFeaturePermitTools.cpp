#include "vavuzav/common/data/battle/BattleFeaturePermitTools.hpp"

namespace vavuzav::common::data::battle {

master::generated::BattleFeatureValues BattleFeaturePermitTools::getStandardFeatureValues(bool isLastFloor) {
  master::generated::BattleFeatureValues v;
  v.displays_combo = true;
  v.displays_pause = true;
  v.displays_score = true;
  v.displays_member_status = true;
  v.displays_time_limit = true;
  v.displays_zone_objective = true;
  v.displays_touch_instruction = true;
  v.displays_tap_indicator = true;
  v.quest_clear_kind.value = isLastFloor ? kQuestClearEffect : kNextFloorEffect;
  v.control_board_enabled = true;
  v.dash_enabled = true;
  v.skill_enabled = true;
  v.fever_gauge_enabled = true;
  v.can_gameover = true;
  v.tutorial_outhole = false;
  v.auto_start = false;
  return v;
}

master::generated::BattleFeatureValues BattleFeaturePermitTools::getSkillPreviewFeatureValues(bool /*fromGacha*/) {
  return getStandardFeatureValues(true);
}

}  // namespace vavuzav::common::data::battle
