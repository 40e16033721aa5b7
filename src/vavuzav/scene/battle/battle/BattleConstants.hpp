#pragma once
// Constants of the battle scene that other parts of the client read: power
// flip thresholds, presentation colours and angles, and the nine-slice grids
// of the HUD's layer-0 images (the centre rectangle that stretches while the
// corners keep their size).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace vavuzav::scene::battle::battle {

struct BattleConstants {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.BattleConstants";

  // The length of a player's flipper in field units; the flipper adjusters'
  // logs give hit distances as fractions of it.
  static constexpr double FLIPPER_LENGTH = 128;
  // The width of the flipper image in pixels.
  static constexpr lang::Int FLIPPER_IMAGE_WIDTH = 160;

  static constexpr lang::Int POWER_FLIP_NUM_COMBOS_CHARGE_LV1 = 9;
  static constexpr lang::Int POWER_FLIP_NUM_COMBOS_CHARGE_LV2 = 15;
  static constexpr lang::Int POWER_FLIP_NUM_COMBOS_CHARGE_LV3 = 39;
  static constexpr lang::Int SPEECH_BALLOON_FONT_COLOR = 0x000000;
  static constexpr double DAMAGE_EFFECT_TO_HOSTILE_RANDOM_ANGLE_MIN = -common::math::MathCompat::P_PI_4;
  static constexpr double DAMAGE_EFFECT_TO_HOSTILE_RANDOM_ANGLE_MAX = common::math::MathCompat::P_PI_4;
  static constexpr lang::Int CUTIN_ZONE_OBJECTIVE_A_FONT_COLOR = 0xFFFFFF;
  // -120 degrees and about 25.71 degrees.
  static constexpr double FLIPPER_GUIDE_MIN_RAD = -common::math::MathCompat::P_PI * 0.6666666666666666;
  static constexpr double FLIPPER_GUIDE_MAX_RAD = common::math::MathCompat::P_PI * 0.14285714285714285;
  static constexpr lang::Int VIEW_BALL_USERNAME_OFFSET_FONT_COLOR = 0xFFFFFF;
  static constexpr lang::Int HUD_USERNAME_FIELD_FONT_COLOR = 0xFFFFFF;
  // Autoplay plays with a flipper 10 pixels narrower than its image.
  static constexpr lang::Int AUTOPLAY_FLIPPER_WIDTH = FLIPPER_IMAGE_WIDTH - 10;
  // A condition's HUD icon blinks over its last 3 seconds (in frames).
  static constexpr lang::Int HUD_CONDITION_ICON_BLINKING_TIME = 180;

  // The floor counter label drawn from text: its size, and the font size
  // and top of its two lines (the floor number over "/" and the count).
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_WIDTH = 160;
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_HEIGHT = 96;
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_FONT_SIZE1 = 56;
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_FONT_SIZE2 = 28;
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_OFFSET_Y1 = 0;
  static constexpr lang::Int HUD_FLOOR_CHECKER_TEXT_OFFSET_Y2 = 60;

  using Rect = common::geom::Rectangle;
  static constexpr Rect HUD_LAYER0_FACE_BACKGROUND_SCALE9GRID{20, 12, 8, 8};
  static constexpr Rect HUD_LAYER0_FACE_ELEMENT_BACKGROUND_SCALE9GRID{14, 2, 8, 8};
  static constexpr Rect HUD_LAYER0_FACE_FRAME_SCALE9GRID{16, 16, 8, 8};
  static constexpr Rect HUD_LAYER0_FACE_GLOW_INNER_SCALE9GRID{30, 30, 4, 4};
  static constexpr Rect HUD_LAYER0_FACE_GLOW_OUTER_SCALE9GRID{34, 34, 4, 4};
  static constexpr Rect HUD_LAYER0_FACE_HP_GAUGE_SCALE9GRID{46, 6, 2, 20};
  static constexpr Rect HUD_LAYER0_SUB_BUTTON_DEACTIVE_BACKGROUND_SCALE9GRID{23, 23, 10, 10};
  static constexpr Rect HUD_LAYER0_FIELD_SKILL_NAME{26, 23, 5, 5};
  static constexpr Rect HUD_LAYER0_SKILL_CHAIN_BACKGROUND_SCALE9GRID{50, 0, 5, 50};
  static constexpr Rect HUD_LAYER0_SPEECH_BALLOON_RECTANGLE_SCALE9GRID{31, 31, 5, 5};
  static constexpr Rect HUD_LAYER0_HP_GAUGE_INDICATOR_SCALE9GRID{1, 1, 10, 10};
  static constexpr Rect HUD_LAYER0_MEMBER_STATUS_ELEMENT_BACKGROUND_SCALE9GRID{8, 8, 5, 5};
  static constexpr Rect HUD_LAYER0_MEMBER_STATUS_HP_GAUGE_BACKGROUND_SCALE9GRID{7, 6, 5, 5};
  static constexpr Rect HUD_LAYER0_FACE_TILE_BACKGROUND_TILED{0, 0, 0, 0};
};

}  // namespace vavuzav::scene::battle::battle
