#pragma once
// The bounds master data keeps, the animation sequences each kind of field
// object must provide, and the terrain checks applied by default. They
// state what master data, field animations and terrains must satisfy, for
// the checks that validate them.
#include <array>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/master/builder/validate/TerrainValidationKind.hpp"

namespace vavuzav::common::data {

struct MasterConstants {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.MasterConstants";

  static constexpr lang::Int MANA_BOARD_LIMIT = 10;
  static constexpr lang::Int MANA_NODE_LIMIT = 200;
  static constexpr lang::Int QUEST_LIMIT = 1000;
  static constexpr lang::Int STAGE_NODE_LIMIT = 1000;
  static constexpr lang::Int CHARACTER_QUEST_LIMIT = 100;
  static constexpr lang::Int QUEST_ODDS_LIMIT = 1000;
  static constexpr lang::Int SCORE_RANKING_EVENT_RANK_LIMIT = 10000;
  static constexpr lang::Int RANKING_EVENT_RANK_LIMIT = 100;
  static constexpr lang::Int MISSION_STAGE_LIMIT = 1000;
  static constexpr lang::Int COLLECT_ITEM_EVENT_QUEST_LIMIT = 1000;
  static constexpr lang::Int COLLECT_ITEM_EVENT_REWARD_LIMIT = 1000;
  static constexpr lang::Int QUEST_PHASE_LIMIT = 100;
  static constexpr lang::Int BOX_GACHA_LIMIT = 10000;
  static constexpr lang::Int BOX_GACHA_BOX_LIMIT = 100;
  static constexpr lang::Int BOX_GACHA_REWARD_LIMIT = 1000;
  static constexpr lang::Int BOX_GACHA_REWARD_COMPOSITE_ID_HEAD = 1;
  // The lower 24 bits of the integer-coded kinds of the ability rules (the
  // kind sits in the upper 8 bits, multiples of 16777216).
  static constexpr lang::Int ABSTRACT_INT_PARAMETER_MAX_VALUE = 16777215;
  static constexpr double MULTIPLE_ID_MAX_VALUE = 2100000000;

  static constexpr std::array<std::string_view, 6> YAKUMONO_REQUIRED_SEQUENCE_NAMES{
      "deactivate", "open", "activate", "touch", "off", "close"};
  static constexpr std::array<std::string_view, 2> GATE_REQUIRED_SEQUENCE_NAMES{"neutral", "start"};
  static constexpr std::array<std::string_view, 2> OUTHOLE_REQUIRED_SEQUENCE_NAMES{"neutral", "start"};
  static constexpr std::array<std::string_view, 5> TRANSIT_POD_REQUIRED_SEQUENCE_NAMES{
      "neutral", "start", "dash_panel", "set", "touch"};
  static constexpr std::array<std::string_view, 2> FEVER_GAUGE_REQUIRED_SEQUENCE_NAMES{"neutral", "fever"};
  static constexpr std::array<std::string_view, 9> SQUAD_MEMBER_REQUIRED_SEQUENCE_NAMES{
      "neutral",     "walk_back",  "walk_front",    "skill_ready", "kachidoki",
      "into_coffin", "ghost_raise", "ghost_neutral", "revive"};
  static constexpr std::array<std::string_view, 5> MULTIBALL_REQUIRED_SEQUENCE_NAMES{
      "neutral", "walk_back", "walk_front", "skill_ready", "kachidoki"};
  static constexpr std::array<std::string_view, 2> SPECIAL_MOTION_REQUIRED_SEQUENCE_NAMES{"special_land",
                                                                                          "special_pose"};
  static constexpr std::array<std::string_view, 1> FIELD_ANIMATION_SEQUENCE_NAMES{"start"};

  // Set by the start-up routine (initStatic).
  static const std::vector<master::builder::validate::TerrainValidationKind>& DEFAULT_TERRAIN_VALIDATIONS();
  static void initStatic();
};

}  // namespace vavuzav::common::data
