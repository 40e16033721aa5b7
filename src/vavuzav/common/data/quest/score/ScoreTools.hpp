#pragma once
// Making a Score of a number, the one rule wherever a number becomes a
// score: below 0 it is ClientError NEGATIVE_SCORE ("Score 必须至少为 0 "),
// above Score::MAX it is MAX, otherwise its tolerant floor (kept as a real:
// scores reach beyond 32 bits). The comparisons are those of the plain
// numbers: a new high score is a strict gt, a rank threshold is met by egt.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"

namespace vavuzav::common::data::quest::score {

struct ScoreTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.score.ScoreTools";
  static constexpr lang::Int NEGATIVE_SCORE = 2375;

  static Score clamp(double value);
  static Score add(Score a, Score b) { return clamp(a.value + b.value); }

  static bool gt(Score a, Score b) { return a.value > b.value; }
  static bool lt(Score a, Score b) { return a.value < b.value; }
  static bool egt(Score a, Score b) { return a.value >= b.value; }
  static bool elt(Score a, Score b) { return a.value <= b.value; }
};

}  // namespace vavuzav::common::data::quest::score
