// A banner's odds: rarity weights and their guarantee moves, the entries of
// its three tables, the entry formula, trial reading and the cut texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsLogic.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsLogic.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::gacha;
using vavuzav::error::ClientError;

// Takes its arguments in the order of the character table's columns, with both flags off unless
// the test asks for them.
GachaOddsValues entry(lang::Int id, lang::Int rarity, lang::Int weight, bool oddsUp = false, bool forced = false) {
  return {id, rarity, weight, oddsUp, forced};
}

// A small gacha world: banners, one rarity table and three character tables with one rarity
// apiece. The banners live in `tables`, while the odds tables are registered by path in `assets`,
// which is built over `tables` and so serves both to the logics under test.
struct Odds {
  // The default weights add up to 1000, so a weight reads directly as tenths of a percent: 785 is
  // 78.5.
  explicit Odds(std::vector<std::pair<lang::Int, lang::Int>> rarities = {{3, 785}, {4, 180}, {5, 35}}) {
    auto banner = [](lang::Int guarantee) {
      auto row = vztest::gachaRow(0, 1000, vztest::characterPrize(false));
      row.guarantee_rarity = guarantee;
      return row;
    };
    // A banner's id equals its guarantee rarity, so characters(4, ...) means the banner that
    // guarantees rarity 4. Banner 7 guarantees a rarity that no table here lists.
    vztest::putGachaRows(*tables, {{3, banner(3)}, {4, banner(4)}, {5, banner(5)}, {7, banner(7)}});
    std::vector<std::pair<std::vector<std::string>, GachaRarityOddsValues>> rows;
    // The rows share the id "odds" because gachaRow names that string as the banner's rarity
    // table. A different id here would leave the banners without rarity weights.
    for (const auto& [rarity, weight] : rarities) rows.push_back({{"odds"}, {rarity, weight}});
    assets->putAt<GachaRarityOddsTable>("/gacha_odds/odds",
                                        vztest::csvSource<GachaRarityOddsValues>({"#id", "rarity", "weight"}, rows));
    // The flags are spread for the trial reading test: 31 is forced, 41 is odds-up only, and 42
    // has neither.
    putEntries("c3", {entry(31, 3, 10, false, true)});
    putEntries("c4", {entry(41, 4, 1, true), entry(42, 4, 1), entry(43, 4, 1)});
    // The weights add up to 250, so 53 holds a fifth of rarity 5 and the other two hold two fifths
    // apiece.
    putEntries("c5", {entry(51, 5, 100, true), entry(52, 5, 100), entry(53, 5, 50)});
  }
  // Stores the rows as the table of that id. A second call with the same id replaces the earlier
  // table, which lets a test swap the constructor's rows for its own, as long as it does so before
  // building the logic that reads them.
  void putEntries(const std::string& id, const std::vector<GachaOddsValues>& rows) {
    std::vector<std::pair<std::vector<std::string>, GachaOddsValues>> cells;
    for (const auto& r : rows) cells.push_back({{id}, r});
    assets->putAt<GachaOddsTable>(
        "/gacha_odds/" + id,
        vztest::csvSource<GachaOddsValues>(
            {"#id", "character_id", "rarity", "weight", "odds_up", "to_use_as_trial_reading_forced"}, cells));
  }
  // Builds a fresh logic from the tables as they stand at the call. The table ids are passed in
  // directly instead of being taken from the banner's prize.
  std::shared_ptr<const CharacterGachaOddsLogic> characters(lang::Int gacha, GachaOddsGroupKind group,
                                                            GachaOddsCharacterStringIdCollection ids = {"c3", "c4",
                                                                                                        "c5"}) const {
    return std::make_shared<CharacterGachaOddsLogic>(std::make_shared<GachaLogic>(GachaLogic({gacha}, assets)), ids,
                                                     group, assets);
  }
  // Must be declared before `assets`, whose initializer copies this pointer; members are
  // initialized in the order of their declaration.
  std::shared_ptr<vztest::AbilityAssets> tables = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<vztest::PathAssets> assets = std::make_shared<vztest::PathAssets>(tables);
};

TEST(GachaOdds, TheWorkedBannerInBothGroups) {
  const Odds t;
  const auto normal = t.characters(4, GachaOddsGroupKind::Normal);
  const auto guarantee = t.characters(4, GachaOddsGroupKind::Guarantee);
  struct Row {
    lang::Int rarity;
    const char* normal;
    const char* guarantee;
  };
  // With a total of 1000, the ordinary group gives 785 / 1000 = 78.50. In the guarantee group of
  // banner 4 the 785 of rarity 3 moves up to rarity 4, so 180 + 785 = 965 gives 96.50, while
  // rarity 5 keeps its 35.
  for (const Row r : {Row{3, "78.50", "0.00"}, Row{4, "18.00", "96.50"}, Row{5, "3.50", "3.50"}}) {
    EXPECT_EQ(GachaOddsTools::formatOddsByRarity(normal->getRarityOdds(r.rarity)), r.normal) << r.rarity;
    EXPECT_EQ(GachaOddsTools::formatOddsByRarity(guarantee->getRarityOdds(r.rarity)), r.guarantee) << r.rarity;
  }
  // An entry's odds are its rarity's odds times its share within the rarity: 18% times 1/3 is
  // 6.000.
  EXPECT_EQ(GachaOddsTools::formatOdds(normal->getCharacter(41)->get_odds()), "6.000");
  // 96.5 / 3 is 32.1666..., cut to 32.166.
  EXPECT_EQ(GachaOddsTools::formatOdds(guarantee->getCharacter(41)->get_odds()), "32.166");
  // 3.5% times 50 / 250 is 0.7, the same in both groups because a guarantee of 4 leaves rarity 5
  // alone.
  EXPECT_EQ(GachaOddsTools::formatOdds(normal->getCharacter(53)->get_odds()), "0.700");
  EXPECT_EQ(GachaOddsTools::formatOdds(guarantee->getCharacter(53)->get_odds()), "0.700");
  // The guarantee moves weight up but keeps the raw total.
  EXPECT_EQ(guarantee->totalWeight, 1000);
  EXPECT_DOUBLE_EQ(guarantee->getRarityOdds(3) + guarantee->getRarityOdds(4) + guarantee->getRarityOdds(5), 100.0);
}

TEST(GachaOdds, GuaranteeWeightsByGuaranteeRarity) {
  // Five different weights, so that a wrongly gathered rarity changes the sum: 60 is 10 + 20 + 30,
  // without the 9 and 7 of rarities 2 and 1, and 50 is 20 + 30.
  const Odds t({{1, 7}, {2, 9}, {3, 30}, {4, 20}, {5, 10}});
  struct Case {
    lang::Int gacha, rarity, weight;
  };
  // Guarantee 5 gathers 3 and 4; guarantee 7 keeps its raw (absent) weight;
  // below the guarantee nothing weighs.
  for (const Case c : {Case{5, 5, 60}, Case{5, 4, 0}, Case{5, 1, 0}, Case{4, 4, 50}, Case{4, 5, 10},
                       Case{3, 4, 20}, Case{3, 5, 10}, Case{3, 2, 0}, Case{7, 7, 0}, Case{7, 5, 0}}) {
    EXPECT_EQ(t.characters(c.gacha, GachaOddsGroupKind::Guarantee)->getRarityWeight(c.rarity), c.weight)
        << c.gacha << " " << c.rarity;
  }
  // A guarantee of 3 has no rule for its own rarity, in any of the reads
  // that go through it; the ordinary group never asks.
  const auto g3 = t.characters(3, GachaOddsGroupKind::Guarantee);
  // Building the logic for this group succeeds, which is why it stands outside the lambda; the
  // error comes only when the weight of rarity 3 is needed.
  const auto e = vztest::raised<ClientError>([&] { g3->getRarityOdds(3); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2054);
  EXPECT_EQ(e->messageText(), "保証枠の保証レアリティが\"3\"の場合の重み計算は定義されていません。");
  // The entry itself can be fetched; its odds fail because they depend on the weight of its
  // rarity.
  EXPECT_EQ(vztest::raised<ClientError>([&] { g3->getCharacter(31)->get_odds(); })->code(), 2054);
  EXPECT_EQ(t.characters(3, GachaOddsGroupKind::Normal)->getRarityWeight(3), 30);
}

TEST(GachaOdds, RepeatedRaritiesAndMissingOnes) {
  // Rarity 3 appears twice and its last row wins: 300 replaces 100, and the total is 300 + 50 =
  // 450, not 550.
  const Odds t({{3, 100}, {4, 50}, {3, 300}});
  const auto odds = t.characters(5, GachaOddsGroupKind::Normal);
  EXPECT_EQ(odds->getRawRarityWeight(3), 300);
  EXPECT_EQ(odds->totalWeight, 450);
  EXPECT_EQ(odds->getRawRarityWeight(5), 0);
  // A rarity missing from the table weighs 0 of 450, so its odds are plainly zero and no error is
  // raised.
  EXPECT_EQ(odds->getRarityOdds(5), 0.0);
}

TEST(GachaOdds, EntriesRepeatedAcrossTablesAndOutOfTheirTablesRarity) {
  Odds t;
  // 41 again in c5 with a new weight; 99 listed in c5 as rarity 4.
  t.putEntries("c5", {entry(51, 5, 100), entry(41, 4, 5), entry(99, 4, 2)});
  const auto odds = t.characters(5, GachaOddsGroupKind::Normal);
  // Entry 41 is listed once here although two tables hold it. Entries 52 and 53 are gone because
  // the new c5 replaced the constructor's.
  EXPECT_EQ(odds->getCharacterIds(), (std::vector<lang::Int>{31, 41, 42, 43, 51, 99}));
  // The list by rarity keeps the repetition of 41, and it goes by the rarity written in the row,
  // so 99 counts as rarity 4 although it sits in c5.
  EXPECT_EQ(odds->getCharacterIdsByRarity(4), (std::vector<lang::Int>{41, 42, 43, 41, 99}));
  // Both rows of 41 weigh in the total, 1 from c4 and 5 from c5, even though a lookup of the entry
  // gives only one of them.
  EXPECT_EQ(odds->rarityTotalWeight(4), 1 + 1 + 1 + 5 + 2);
  // The later table wins the lookup: 5 from c5, not 1 from c4.
  EXPECT_EQ(odds->getCharacter(41)->get_weight(), 5.0);
  ASSERT_EQ(odds->getCharacters().size(), 6u);
  EXPECT_EQ(odds->getCharacters()[5]->get_characterId(), 99);
  const auto e = vztest::raised<ClientError>([&] { odds->getCharacter(77); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2021);
  EXPECT_EQ(e->messageText(), "对象角色不存在。");
  // The same table named twice is read twice.
  const auto twice = t.characters(5, GachaOddsGroupKind::Normal, {"c4", "c4", "c5"});
  // Rarity 4 weighs 3 in c4, counted twice, and c5 as replaced above adds 5 + 2 = 7, which makes
  // 13.
  EXPECT_EQ(twice->rarityTotalWeight(4), 3 + 3 + 7);
}

TEST(GachaOdds, EntryOddsAtTheLimitsOfTheWeights) {
  constexpr lang::Int kMax = INT32_MAX;
  constexpr lang::Int kMin = INT32_MIN;
  struct Case {
    // The rarity table's weights, then those of the rarity-5 entries, and last the odds expected
    // for the first of these entries.
    std::vector<std::pair<lang::Int, lang::Int>> rarities;
    std::vector<lang::Int> rarity5Weights;
    const char* odds;  // of the first rarity-5 entry
  };
  // The odds are rarity weight times entry weight over the product of the two totals. The first
  // case is 35 * 100 / (1000 * 250) = 1.4%. The last one has negative weights throughout, so the
  // signs cancel and a third remains: its denominator, 3 * 2^31 * 2^31, is beyond 64 signed bits
  // too.
  const std::vector<Case> cases = {
      {{{3, 785}, {4, 180}, {5, 35}}, {100, 100, 50}, "1.400"},
      // The largest denominator that 64 bits hold: (2^31 - 1)^2.
      {{{3, 0}, {4, 0}, {5, kMax}}, {kMax}, "100.000"},
      // Beyond 64 bits: 3 (2^31 - 1) times (2^31 - 1), then twice that.
      {{{3, kMax}, {4, kMax}, {5, kMax}}, {kMax}, "33.333"},
      {{{3, kMax}, {4, kMax}, {5, kMax}}, {kMax, kMax}, "16.666"},
      {{{3, kMin}, {4, kMin}, {5, kMin}}, {kMin}, "33.333"},
  };
  for (const Case& c : cases) {
    Odds t(c.rarities);
    std::vector<GachaOddsValues> rows;
    // The size is read before the push, so the ids run from 51 upwards and the first entry is the
    // one looked up below.
    for (const lang::Int w : c.rarity5Weights) rows.push_back(entry(51 + static_cast<lang::Int>(rows.size()), 5, w));
    // Replaces the default c5 table; c3 and c4 keep their rows, which do not affect the odds of a
    // rarity-5 entry.
    t.putEntries("c5", rows);
    EXPECT_EQ(GachaOddsTools::formatOdds(t.characters(5, GachaOddsGroupKind::Normal)->getCharacter(51)->get_odds()),
              c.odds)
        << c.rarities.back().second << " " << c.rarity5Weights.size();
  }
}

// Two failures with separate codes: 8013 when no table was stored under the path, 8601 when the
// table is there but holds no row with the id asked for.
TEST(GachaOdds, TablesNotLoadedOrWithoutRowsUnderTheirId) {
  const Odds t;
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.characters(5, GachaOddsGroupKind::Normal, {"c3", "c4", "cx"}); })
                ->code(),
            8013);
  // The path says "other" but its only row carries the id "elsewhere", so the table is found and
  // the search for the id within it fails.
  t.assets->putAt<GachaOddsTable>("/gacha_odds/other",
                                  vztest::csvSource<GachaOddsValues>(
                                      {"#id", "character_id", "rarity", "weight", "odds_up",
                                       "to_use_as_trial_reading_forced"},
                                      {{{"elsewhere"}, entry(1, 3, 1)}}));
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.characters(5, GachaOddsGroupKind::Normal, {"c3", "c4", "other"}); })
                ->code(),
            8601);
}

TEST(GachaOdds, TrialReadingIsForcedOrFollowsTheBannerForOddsUpEntries) {
  const Odds t;
  const auto odds = t.characters(5, GachaOddsGroupKind::Normal);
  struct Case {
    lang::Int id;
    bool withSetting, withoutSetting;
  };
  // Entry 31 is forced, so the banner's setting does not matter; 41 is odds-up and gives back the
  // setting; 42 is neither and stays false even when the setting is on.
  for (const Case c : {Case{31, true, true}, Case{41, true, false}, Case{42, false, false}}) {
    EXPECT_EQ(odds->getCharacter(c.id)->getTrialReading(true), c.withSetting) << c.id;
    EXPECT_EQ(odds->getCharacter(c.id)->getTrialReading(false), c.withoutSetting) << c.id;
  }
}

// Equipment rows have no column for forced trial reading, so their type and header are one field
// shorter than the character ones.
TEST(GachaOdds, EquipmentEntriesFollowTheSameRules) {
  Odds t;
  for (const auto& [id, rows] : std::vector<std::pair<std::string, std::vector<EquipmentGachaOddsValues>>>{
           {"e3", {{301, 3, 1, false}}}, {"e4", {{401, 4, 3, true}}}, {"e5", {{501, 5, 1, false}}}}) {
    std::vector<std::pair<std::vector<std::string>, EquipmentGachaOddsValues>> cells;
    for (const auto& r : rows) cells.push_back({{id}, r});
    t.assets->putAt<EquipmentGachaOddsTable>(
        "/gacha_odds/" + id,
        vztest::csvSource<EquipmentGachaOddsValues>({"#id", "equipment_id", "rarity", "weight", "odds_up"}, cells));
  }
  // Banner 4 has a character prize in this fixture, but that plays no part here, as the equipment
  // table ids are handed over directly.
  const auto odds = std::make_shared<EquipmentGachaOddsLogic>(
      std::make_shared<GachaLogic>(GachaLogic({4}, t.assets)), GachaOddsEquipmentStringIdCollection{"e3", "e4", "e5"},
      GachaOddsGroupKind::Guarantee, t.assets);
  EXPECT_EQ(odds->getEquipmentIds(), (std::vector<lang::Int>{301, 401, 501}));
  // 401 is alone in its rarity, so its weight of 3 cancels out and it takes the whole guaranteed
  // share: (180 + 785) / 1000.
  EXPECT_EQ(GachaOddsTools::formatOdds(odds->getEquipment(401)->get_odds()), "96.500");
  EXPECT_TRUE(odds->getEquipment(401)->get_oddsUp());
  const auto e = vztest::raised<ClientError>([&] { odds->getEquipment(302); });
  ASSERT_TRUE(e);
  // Equipment has its own code and text for an unknown id; characters answer with 2021.
  EXPECT_EQ(e->code(), 2050);
  EXPECT_EQ(e->messageText(), "对象装备不存在。");
}

// Rarity odds get two decimals and entry odds three, both cut toward the lower digit for positive
// values, and a value that is not finite is shown as zero.
TEST(GachaOddsTools, TextsAreCutNeverRaised) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double percent;
    const char* byRarity;
    const char* entry;
  };
  // The case 100.0 * 29 / 10000 guards the cut against binary rounding: the double nearest 0.29
  // times 100 gives 28.999999999999996, so a bare truncation would show 0.28.
  for (const Case c : {Case{200.0 / 3.0, "66.66", "66.666"}, Case{96.5 / 3.0, "32.16", "32.166"},
                       Case{100.0 * 29 / 10000, "0.29", "0.290"}, Case{18, "18.00", "18.000"},
                       Case{nan, "0.00", "0.000"}, Case{std::numeric_limits<double>::infinity(), "0.00", "0.000"}, Case{0, "0.00", "0.000"},
                       Case{100, "100.00", "100.000"}, Case{0.05, "0.05", "0.050"}, Case{-0.5, "-0.50", "-0.500"}}) {
    EXPECT_EQ(GachaOddsTools::formatOddsByRarity(c.percent), c.byRarity) << c.percent;
    EXPECT_EQ(GachaOddsTools::formatOdds(c.percent), c.entry) << c.percent;
  }
  // A rarity table summing to 0 shows its odds as zero.
  const Odds zero({{3, 0}, {4, 0}});
  EXPECT_EQ(GachaOddsTools::formatOddsByRarity(zero.characters(5, GachaOddsGroupKind::Normal)->getRarityOdds(3)),
            "0.00");
  // The same prefix under which the Odds fixture stores its tables; if the two drift apart, the
  // tables are not found.
  EXPECT_EQ(GachaOddsTools::getRarityOddsPath("abc").value.path, "/gacha_odds/abc");
  EXPECT_EQ(GachaOddsTools::getCharacterOddsPath("abc").value.clazz.name(),
            std::string(GachaOddsTable::kTypeName));
}

}  // namespace
