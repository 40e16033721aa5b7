/*
 * Checks and floors a number on its way to becoming a Score; ScoreTools::add relies on it for
 * every sum.
 */
#include "vavuzav/common/data/quest/score/ScoreTools.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::score {

// The comparison comes before the floor, so -0.5 is refused as well.
Score ScoreTools::clamp(double value) {
  if (value < Score::MIN.value) {
    throw error::ClientError(NEGATIVE_SCORE, "Score 必须至少为 " + lang::numberToText(Score::MIN.value) + " ");
  }
  if (value > Score::MAX.value) return Score::MAX;
  return Score{math::tolerantFloorReal(value)};
}

}  // namespace vavuzav::common::data::quest::score
