#pragma once
// Master tables of characters over the hero's mana boards (see
// ManaBoardFixture: character 1001, abilities 100 in slot 1 and 200 in
// slot 2, leader ability 400):
//   1001 "Hero" (string id "hero"), rarity 5, Ranged, Green, races
//        [human, elf], tag [hero], evolutions up to 2, own pedestal
//        "ped/hero", action skill "s"; status rows at levels 1 (HP 225,
//        attack 100) and 80 (HP 1025, attack 890)
//   1002 has a text row and no character row; 1003 a character row and no
//        text row
//   rarity 5: level caps 50 + 5 per step up to step 4, over-limit +8 per
//        cent HP and +2 per cent attack per step; thresholds 0, 100, 250
//        for levels 1 to 3 and 1000 x level from level 50 to 70; evolution
//        bonuses HP 30/40, attack 3/4; conversion experience 5000
//   action skill "s": evolutions 1 and 2 (weights 1000/850)
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vztest {

namespace chr = vavuzav::common::data::character;

inline chr::CharacterValues heroValues() {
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

inline vavuzav::master::generated::ActionSkillValues skillRow(std::string name) {
  vavuzav::master::generated::ActionSkillValues v;
  v.name = std::move(name);
  v.program_path = "skill/s";
  v.min_skill_weight = 1000;
  v.max_skill_weight = 850;
  return v;
}

// Every character table, the hero's status rows as given.
inline void putCharacterTables(AbilityAssets& a, const std::vector<std::pair<lang::Int, chr::CharacterStatusValues>>&
                                                     status = {{1, {225, 100}}, {80, {1025, 890}}}) {
  putHeroTables(a);
  chr::CharacterValues noText = heroValues();
  noText.string_id = "nameless";
  a.put<chr::CharacterTable>(csvSource<chr::CharacterValues>(
      {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type", "obtain_source",
       "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1", "ability_2", "ability_3",
       "leader_ability", "action_skill"},
      {{{"1001"}, heroValues()}, {{"1003"}, noText}}));
  a.put<chr::CharacterTextTable>(csvSource<chr::CharacterTextValues>(
      {"#id", "name", "nickname", "description", "voice_actor"},
      {{{"1001"}, {"Hero", lang::None, lang::None, lang::Some(std::string("VA"))}},
       {{"1002"}, {"Ghost", lang::None, lang::Some(std::string("d")), lang::None}}}));
  std::vector<std::pair<std::vector<std::string>, chr::CharacterStatusValues>> statusRows;
  for (const auto& [level, row] : status) statusRows.push_back({{"1001", std::to_string(level)}, row});
  a.put<chr::CharacterStatusTable>(csvSource<chr::CharacterStatusValues>({"#id", "#level", "hp", "atk"}, statusRows));
  a.put<chr::LevelCapTable>(csvSource<chr::LevelCapValues>(
      {"#rarity", "base_level_cap", "uncap_level_per_over_limit", "max_over_limit_count", "hp_up_by_over_limit",
       "atk_up_by_over_limit"},
      {{{"5"}, {50, 5, 4, 8, 2}}}));
  std::vector<std::pair<std::vector<std::string>, chr::CharacterLevelValues>> levels{
      {{"5", "1"}, {0}}, {{"5", "2"}, {100}}, {{"5", "3"}, {250}}};
  for (lang::Int level = 50; level <= 70; ++level) levels.push_back({{"5", std::to_string(level)}, {1000 * level}});
  a.put<chr::CharacterLevelTable>(csvSource<chr::CharacterLevelValues>({"#rarity", "#level", "total_experience"}, levels));
  a.put<chr::EvolutionStatusTable>(csvSource<chr::EvolutionStatusValues>(
      {"#rarity", "hp_plus_value_1", "hp_plus_value_2", "atk_plus_value_1", "atk_plus_value_2"}, {{{"5"}, {30, 40, 3, 4}}}));
  a.put<chr::ExperienceConversionRateTable>(
      csvSource<chr::ExperienceConversionRateValues>({"#rarity", "experience"}, {{{"5"}, {5000}}}));
  a.put<chr::FullShotImageAttributeTable>(csvSource<chr::FullShotImageAttributeValues>(
      {"#id", "#level", "pivot_x", "pivot_y", "scale", "face_x", "face_y"}, {{{"1001", "1"}, {500, 600, 0.5, 10, 20}}}));
  a.put<chr::CharacterImageTable>(csvSource<chr::CharacterImageValues>(
      {"#id", "#level", "full_shot_x", "full_shot_y", "full_shot_width", "full_shot_height"},
      {{{"1001", "0"}, {1.5, 2.5, 300, 400}}}));
  a.put<vavuzav::common::data::skill::ActionSkillTable>(csvSource<vavuzav::master::generated::ActionSkillValues>(
      {"#id", "#evolution", "name", "description", "program_path", "min_skill_weight", "max_skill_weight",
       "skill_chain_strength", "unisonable", "icon_id", "autoplay_auto_invocation_condition"},
      {{{"s", "1"}, skillRow("First\nForm")}, {{"s", "2"}, skillRow("Second\nForm")}}));
}

inline std::shared_ptr<AbilityAssets> characterAssets() {
  auto a = std::make_shared<AbilityAssets>();
  putCharacterTables(*a);
  return a;
}

}  // namespace vztest
