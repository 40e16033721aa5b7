#include "vavuzav/common/data/character/support/CharacterFixture.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vztest {

void putCharacterTables(AbilityAssets& a,
                        const std::vector<std::pair<lang::Int, chr::CharacterStatusValues>>& status) {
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

std::shared_ptr<AbilityAssets> characterAssets() {
  auto a = std::make_shared<AbilityAssets>();
  putCharacterTables(*a);
  return a;
}

}  // namespace vztest
