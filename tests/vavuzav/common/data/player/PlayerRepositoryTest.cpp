// Scripted players from the player tables: the characters carry their
// table level's lowest experience for their rarity and the listed mana
// nodes (none without rows), a party row with only its first main
// character gives one filled slot, no item rows give no items, two builds
// are equal and share nothing, a player the tables lack fails with 8601.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/player/PlayerRepository.hpp"
#include "vavuzav/common/data/player/PlayerTables.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using lang::Int;
using vavuzav::master::generated::CharacterId;
namespace player = vavuzav::common::data::player;
namespace save = vavuzav::common::data::save;
using vavuzav::common::time::AppTime;

// Adds the player tables to the character assets. Player 1 gets two parties, a level 2 character
// and three mana node rows but no items; player 2 gets one party, a level 1 character and two
// items but no mana nodes. Player 3 appears in none of them.
std::shared_ptr<vztest::AbilityAssets> scripted() {
  auto a = vztest::characterAssets();
  using vztest::csvSource;
  a->put<player::PlayerTable>(csvSource<player::PlayerValues>(
      {"#player", "vmoney", "free_vmoney", "paid_mana", "free_mana", "rp", "name", "comment"},
      {{{"1"}, {5, 6, 7, 8, 30, "台本", "こんにちは"}}, {{"2"}, {0, 0, 0, 0, 0, "二", ""}}}));
  const lang::Option<CharacterId> none;
  // Player 1's rows share one key and become two parties in row order. The second row fills the
  // first, second and sixth slots, so a shifted column would show.
  a->put<player::PlayerPartyTable>(csvSource<player::PlayerPartyValues>(
      {"#player", "main_character_id_1", "main_character_id_2", "main_character_id_3", "unison_character_id_1",
       "unison_character_id_2", "unison_character_id_3"},
      {{{"1"}, {{1001}, none, none, none, none, none}},
       {{"1"}, {{1001}, lang::Some(CharacterId{1001}), none, none, none, lang::Some(CharacterId{1001})}},
       {{"2"}, {{1001}, none, none, none, none, none}}}));
  a->put<player::PlayerCharacterTable>(csvSource<player::PlayerCharacterValues>(
      {"#player", "#character", "character_level"}, {{{"1", "1001"}, {2}}, {{"2", "1001"}, {1}}}));
  a->put<player::PlayerItemTable>(
      csvSource<player::PlayerItemValues>({"#player", "#item", "number"}, {{{"2", "5"}, {3}}, {{"2", "9"}, {1}}}));
  // Group b is listed before a and again after it. The expected 13, 12, 11 therefore differs both
  // from groups sorted by name (11, 13, 12) and from plain row order (13, 11, 12).
  a->put<player::PlayerCharacterManaNodeTable>(csvSource<player::PlayerCharacterManaNodeValues>(
      {"#player", "#character", "#group", "mana_node_multiplied_id"},
      {{{"1", "1001", "b"}, {{13}}}, {{"1", "1001", "a"}, {{11}}}, {{"1", "1001", "b"}, {{12}}}}));
  return a;
}

TEST(PlayerRepository, AScriptedPlayerIsBuiltRowByRow) {
  const player::PlayerRepository repository(scripted());
  // 2500 ms is not a whole second: the stamina time below reads 3, so the conversion does not cut
  // the fraction off.
  const auto one = repository.getPlayerSaveData(1, AppTime::make(2500));
  const auto& hero = *one->characters.at({1001});
  EXPECT_EQ(hero.exp.value, 100);  // level 2 of rarity 5
  EXPECT_EQ(hero.entry_count.value, 1);
  // Groups in table order, rows in list order.
  EXPECT_EQ(hero.mana_node_ids,
            (std::vector<vavuzav::common::data::ability::mana::ManaNodeCompositeId>{{13}, {12}, {11}}));
  ASSERT_EQ(one->parties.size(), 2u);
  using T = save::PlayerSaveDataTools;
  const lang::Option<CharacterId> none;
  // Both sides are dereferenced to compare the parties' contents; the pointers themselves would
  // differ.
  EXPECT_EQ(*one->parties[0], *T::createParty(lang::Some(CharacterId{1001}), none, none, none, none, none, false));
  EXPECT_EQ(*one->parties[1], *T::createParty(lang::Some(CharacterId{1001}), lang::Some(CharacterId{1001}), none, none,
                                              none, lang::Some(CharacterId{1001}), false));
  // Without rows in the item table the map is empty; the build does not fail.
  EXPECT_TRUE(one->items.empty());
  EXPECT_TRUE(one->noticeList.empty());
  const auto& u = one->userInfo;
  EXPECT_EQ(u.vmoney.value, 5);
  EXPECT_EQ(u.free_mana.value, 8);
  EXPECT_EQ(u.rank_point.value, 30);
  EXPECT_EQ(u.name, "台本");
  // The player table has no column for stamina, star crumb or degree, so these values are set by
  // the build and not by the row.
  EXPECT_EQ(u.stamina.value, 10);
  EXPECT_EQ(u.star_crumb.value, 0);
  EXPECT_EQ(u.stamina_heal_time.seconds, 3);
  EXPECT_EQ(u.degree_id.value, 1);

  const auto two = repository.getPlayerSaveData(2, AppTime::make(2500));
  // Level 1 starts at 0 experience, against 100 for player 1's level 2.
  EXPECT_EQ(two->characters.at({1001})->exp.value, 0);
  EXPECT_TRUE(two->characters.at({1001})->mana_node_ids.empty());
  EXPECT_EQ(two->items, (std::map<vavuzav::master::generated::ItemId, Int>{{{5}, 3}, {{9}, 1}}));

  const auto again = repository.getPlayerSaveData(1, AppTime::make(2500));
  // Equal values but different character pointers: changing one built player's character cannot
  // reach the other's.
  EXPECT_TRUE(save::PlayerSaveDataTools::sameValues(*one, *again));
  EXPECT_NE(one->characters.at({1001}), again->characters.at({1001}));

  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { repository.getPlayerSaveData(3, AppTime::make(0)); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
