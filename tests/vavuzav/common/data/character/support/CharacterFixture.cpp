/*
 * Fills an asset store with small, hand-written character tables around one fully described hero,
 * 1001. Row builders give the hero's values, and one function writes them into the store table by
 * table, on top of the hero's ability and mana board tables. Gaps are left on purpose, such as a
 * character without text and a text without a character, so that tests can reach the failing
 * lookups. A caller gets a new store each time and may replace single tables in it afterwards.
 */
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/support/TablePut.hpp"

namespace vztest {

// Returned by value, so callers change a copy to derive other characters. ability_3 is not set
// here, which leaves the hero with two abilities.
chr::CharacterValues heroValues() {
  chr::CharacterValues v;
  v.string_id = "hero";
  v.rarity = 5;
  v.race = {{"human"}, {"elf"}};
  v.gender = {1};
  v.element = {3};
  v.character_tag = {{"hero"}};
  v.speciality_type = {2};
  v.obtain_source = 7;
  v.max_evolution_level = 2;
  v.identity_character_id = lang::Some(vavuzav::master::generated::CharacterId{1});
  v.pedestal_image = lang::Some(std::string("ped/hero"));
  v.ability_1 = lang::Some(abt::AbilityId{100});
  v.ability_2 = lang::Some(abt::AbilityId{200});
  v.leader_ability = lang::Some(abt::LeaderAbilityReference{{400}, lang::Some(std::string("Lead"))});
  v.action_skill = "s";
  return v;
}

vavuzav::master::generated::ActionSkillValues skillRow(std::string name) {
  vavuzav::master::generated::ActionSkillValues v;
  v.name = std::move(name);
  v.program_path = "skill/s";
  // The weight falls from 1000 at the minimum to 850 at the maximum, so the first number is the
  // larger one.
  v.min_skill_weight = 1000;
  v.max_skill_weight = 850;
  return v;
}

void putCharacterTables(AbilityAssets& a,
                        const std::vector<std::pair<lang::Int, chr::CharacterStatusValues>>& status) {
  putHeroTables(a);
  // A copy of the hero under another string id. It goes in as 1003, which gets no text row below.
  chr::CharacterValues noText = heroValues();
  noText.string_id = "nameless";
  putTable<chr::CharacterTable>(a, csvSource<chr::CharacterValues>(
      {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type", "obtain_source",
       "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1", "ability_2", "ability_3",
       "leader_ability", "action_skill"},
      {{{"1001"}, heroValues()}, {{"1003"}, noText}}));
  putTable<chr::CharacterTextTable>(a, csvSource<chr::CharacterTextValues>(
      {"#id", "name", "nickname", "description", "voice_actor"},
      {{{"1001"}, {"Hero", lang::None, lang::None, lang::Some(std::string("VA"))}},
       {{"1002"}, {"Ghost", lang::None, lang::Some(std::string("d")), lang::None}}}));
  std::vector<std::pair<std::vector<std::string>, chr::CharacterStatusValues>> statusRows;
  // Every status row belongs to the hero; the caller chooses only the levels and their values.
  for (const auto& [level, row] : status) statusRows.push_back({{"1001", std::to_string(level)}, row});
  putTable<chr::CharacterStatusTable>(a, csvSource<chr::CharacterStatusValues>({"#id", "#level", "hp", "atk"}, statusRows));
  // The highest cap is 50 + 5 x 4 = 70, which is also the last level in the experience table
  // below.
  putTable<chr::LevelCapTable>(a, csvSource<chr::LevelCapValues>(
      {"#rarity", "base_level_cap", "uncap_level_per_over_limit", "max_over_limit_count", "hp_up_by_over_limit",
       "atk_up_by_over_limit"},
      {{{"5"}, {50, 5, 4, 8, 2}}}));
  // Levels 4 to 49 have no row. Level 3 needs 250 and the next row, level 50, needs 50 x 1000 =
  // 50000.
  std::vector<std::pair<std::vector<std::string>, chr::CharacterLevelValues>> levels{
      {{"5", "1"}, {0}}, {{"5", "2"}, {100}}, {{"5", "3"}, {250}}};
  for (lang::Int level = 50; level <= 70; ++level) levels.push_back({{"5", std::to_string(level)}, {1000 * level}});
  putTable<chr::CharacterLevelTable>(a, csvSource<chr::CharacterLevelValues>({"#rarity", "#level", "total_experience"}, levels));
  putTable<chr::EvolutionStatusTable>(a, csvSource<chr::EvolutionStatusValues>(
      {"#rarity", "hp_plus_value_1", "hp_plus_value_2", "atk_plus_value_1", "atk_plus_value_2"}, {{{"5"}, {30, 40, 3, 4}}}));
  putTable<chr::ExperienceConversionRateTable>(a,
      csvSource<chr::ExperienceConversionRateValues>({"#rarity", "experience"}, {{{"5"}, {5000}}}));
  putTable<chr::FullShotImageAttributeTable>(a, csvSource<chr::FullShotImageAttributeValues>(
      {"#id", "#level", "pivot_x", "pivot_y", "scale", "face_x", "face_y"}, {{{"1001", "1"}, {500, 600, 0.5, 10, 20}}}));
  putTable<chr::CharacterImageTable>(a, csvSource<chr::CharacterImageValues>(
      {"#id", "#level", "full_shot_x", "full_shot_y", "full_shot_width", "full_shot_height"},
      {{{"1001", "0"}, {1.5, 2.5, 300, 400}}}));
  // The names contain a line break, and each of the two evolutions has its own name, so a test can
  // tell which row was read.
  putTable<vavuzav::common::data::skill::ActionSkillTable>(a, csvSource<vavuzav::master::generated::ActionSkillValues>(
      {"#id", "#evolution", "name", "description", "program_path", "min_skill_weight", "max_skill_weight",
       "skill_chain_strength", "unisonable", "icon_id", "autoplay_auto_invocation_condition"},
      {{{"s", "1"}, skillRow("First\nForm")}, {{"s", "2"}, skillRow("Second\nForm")}}));
}

std::shared_ptr<AbilityAssets> characterAssets() {
  // Nothing is shared between calls, so a test may change its store without touching another.
  auto a = std::make_shared<AbilityAssets>();
  putCharacterTables(*a);
  return a;
}

}  // namespace vztest
