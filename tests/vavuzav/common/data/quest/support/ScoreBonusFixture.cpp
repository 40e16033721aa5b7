/*
 * Puts one score bonus table into the given assets, with rows chosen to tell lookups apart by
 * order, kind and size. A helper turns each description, score and kind into a record.
 */
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/battle/score/ScoreBonusKind.hpp"
#include "vavuzav/common/data/battle/score/ScoreBonusValues.hpp"
#include "vavuzav/common/data/quest/score/ScoreBonusTable.hpp"

namespace vztest {

namespace {

using vavuzav::common::data::battle::score::ScoreBonusKind;
using vavuzav::common::data::battle::score::ScoreBonusValues;

ScoreBonusValues row(std::string description, double points, ScoreBonusKind kind) {
  ScoreBonusValues v;
  v.description = std::move(description);
  v.default_score = points;
  v.kind = std::move(kind);
  return v;
}

}  // namespace

void putScoreBonusTable(AbilityAssets& assets) {
  // The list order matters to tests. Two rows share Contribution{1}, so a search by kind meets 300
  // before 200. "Big" stands third although its capital letter sorts first, which shows up any
  // reordering by key, and its score is above 2,147,483,647, the largest signed 32-bit value.
  assets.put<vavuzav::common::data::quest::score::ScoreBonusTable>(csvSource<ScoreBonusValues>(
      {"#id", "description", "default_score", "kind"},
      {{{"clear"}, row("クリアボーナス", 1000, ScoreBonusKind::Clear{})},
       {{"contribution_1"}, row("貢献1位", 300, ScoreBonusKind::Contribution{1})},
       {{"Big"}, row("大", 9'000'000'000.0, ScoreBonusKind::Once{})},
       {{"contribution_1b"}, row("貢献1位B", 200, ScoreBonusKind::Contribution{1})},
       {{"follow_bonus"}, row("フォローボーナス", 777, ScoreBonusKind::FollowBonus{0})},
       {{"contribution_2"}, row("貢献2位", 100, ScoreBonusKind::Contribution{2})},
       {{"negative"}, row("負", -5, ScoreBonusKind::Never{})}}));
}

}  // namespace vztest
