// The settings of a quest category from its master row: boost points by the
// presence of the column alone, invitations in battle, and a code without a
// row failing with the master map's missing-key error.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"

namespace {

using vavuzav::common::data::player::BoostPointKind;
using vavuzav::common::data::quest::common::QuestCategoryLogic;
using vavuzav::common::data::quest::common::QuestCategoryTable;
using vavuzav::common::data::quest::common::QuestCategoryValues;
using vavuzav::error::ClientError;

// Builds the values of one row. The id is not among them and is given beside them in the table
// source.
QuestCategoryValues row(lang::Option<BoostPointKind> boost, bool attention) {
  QuestCategoryValues v;
  v.boost_point = boost;
  v.attention_enable_in_battle = attention;
  return v;
}

TEST(QuestCategoryLogic, ReadsTheRowOfItsCode) {
  vztest::AbilityAssets assets;
  // Three rows that vary the two settings independently: no boost with attention, boost without
  // attention, and both together. A mix-up of the columns would show in at least one of them.
  vztest::putTable<QuestCategoryTable>(
      assets, vztest::csvSource<QuestCategoryValues>({"#id", "boost_point", "attention_enable_in_battle"},
                                                     {{{"1"}, row(lang::None, true)},
                                                      {{"2"}, row(lang::Some(BoostPointKind::BossBoostPoint), false)},
                                                      {{"6"}, row(lang::Some(BoostPointKind::BoostPoint), true)}}));

  const QuestCategoryLogic main(1, assets);
  EXPECT_EQ(main.id, 1);
  // An empty boost column reads as None and does not affect the attention setting of the same row.
  EXPECT_TRUE(main.get_boostPoint().isNone());
  EXPECT_TRUE(main.get_attentionEnableInBattle());
  const QuestCategoryLogic boss(2, assets);
  // The kind of boost point is kept as well, not merely the fact that the column is filled.
  EXPECT_EQ(boss.get_boostPoint(), lang::Some(BoostPointKind::BossBoostPoint));
  EXPECT_FALSE(boss.get_attentionEnableInBattle());
  EXPECT_TRUE(QuestCategoryLogic(6, assets).get_boostPoint().isSome());

  // Code 4 has no row. The constructor itself fails, before any setting is read, so an existing
  // object always had a row at construction.
  const auto missing = vztest::raised<ClientError>([&] { QuestCategoryLogic(4, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
