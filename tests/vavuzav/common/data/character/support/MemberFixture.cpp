/*
 * Extends the character tables to a party: the hero 1001 and four partners, 2001 to 2004, who
 * differ in element, skill, rarity or source. Helpers build a battle record from plain numbers and
 * turn it into character logic over these tables, with an optional partner and equipment handed
 * through. A fake piece of equipment supplies fixed bonuses and one ability. A test gets the store
 * first, since both the logic and the fake equipment read from it.
 */
#include "vavuzav/common/data/character/support/MemberFixture.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/support/TablePut.hpp"

namespace vztest {

// Starts from the hero's row, so whatever is not set here stays the hero's: rarity 5, two
// evolutions, the identity id, the pedestal and abilities 100 and 200.
chr::CharacterValues partnerValues(std::string stringId, lang::Int element, std::string skill) {
  chr::CharacterValues v = heroValues();
  v.string_id = std::move(stringId);
  v.race = {{"orc"}};
  v.gender = {0};
  v.element = {element};
  v.character_tag = {{"red"}};
  v.speciality_type = {0};
  // Taken away so that a leader ability can come only from the hero.
  v.leader_ability = lang::None;
  v.action_skill = std::move(skill);
  return v;
}

// Minimum and maximum are the same, so the skill weight does not depend on the skill's progress.
vavuzav::master::generated::ActionSkillValues fixedSkill(lang::Int weight, bool unisonable) {
  vavuzav::master::generated::ActionSkillValues v;
  v.name = "Fixed";
  v.program_path = "skill/fixed";
  v.min_skill_weight = weight;
  v.max_skill_weight = weight;
  v.unisonable = unisonable;
  return v;
}

// Wraps plain numbers into the record's id types without checking them, so a test can also build
// records that the tables do not cover.
vavuzav::common::data::party::BattleCharacterData memberRecord(
    lang::Int id, std::vector<mana::ManaNodeCompositeId> learned, lang::Int experience,
    lang::Int evolutionLevel, lang::Int overLimitStep) {
  vavuzav::common::data::party::BattleCharacterData r;
  r.id = {id};
  r.mana_node_ids = std::move(learned);
  r.exp = {experience};
  r.evolution_level = {evolutionLevel};
  r.over_limit_step = {overLimitStep};
  return r;
}

std::shared_ptr<const chr::BattleCharacterLogic> member(
    const std::shared_ptr<AbilityAssets>& assets, const vavuzav::common::data::party::BattleCharacterData& record,
    std::shared_ptr<const chr::BattleCharacterLogic> partner,
    std::shared_ptr<const chr::EquipmentForCharacter> equipment) {
  return std::make_shared<const chr::BattleCharacterLogic>(record, assets, std::move(partner), std::move(equipment));
}

lang::Int FakeEquipment::getPlusValue(chr::EquipmentPlusValueKind kind) const {
  // Any kind other than Hp gets the attack bonus.
  return kind == chr::EquipmentPlusValueKind::Hp ? hp_ : attack_;
}

std::shared_ptr<const abt::AbilitySoulAbilityLogic> FakeEquipment::getCurrentAbility() const {
  // Requested anew at each call from ability soul 301, so the assets given to this equipment must
  // hold that soul.
  return abt::AbilitySoulAbilityLogic::createForEquipment({301}, 1, 5, assets_);
}

std::shared_ptr<AbilityAssets> memberAssets() {
  // The tables put below stand in for those of the same type set here, which is why the hero's
  // rows are repeated. Tables not put again, such as the evolution bonuses, still cover rarity 5
  // only.
  auto a = characterAssets();
  // Differs from "blue" only in its string id and obtain source, 1 instead of 7.
  auto teal = partnerValues("teal", 1, "n");
  teal.obtain_source = 1;
  // The only character of rarity 4, so it has a level cap of its own and none of the data kept for
  // rarity 5 alone.
  auto gold = partnerValues("gold", 1, "n");
  gold.rarity = 4;
  gold.speciality_type = {1};
  putTable<chr::CharacterTable>(*a, csvSource<chr::CharacterValues>(
      {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type", "obtain_source",
       "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1", "ability_2", "ability_3",
       "leader_ability", "action_skill"},
      {{{"1001"}, heroValues()},
       {{"2001"}, partnerValues("red", 0, "u")},
       {{"2002"}, partnerValues("blue", 1, "n")},
       {{"2003"}, teal},
       {{"2004"}, gold}}));
  putTable<chr::CharacterTextTable>(*a, csvSource<chr::CharacterTextValues>(
      {"#id", "name", "nickname", "description", "voice_actor"},
      {{{"1001"}, {"Hero", lang::None, lang::None, lang::None}},
       {{"2001"}, {"Red", lang::None, lang::None, lang::None}},
       {{"2002"}, {"Blue", lang::None, lang::None, lang::None}},
       {{"2003"}, {"Teal", lang::None, lang::None, lang::None}},
       {{"2004"}, {"Gold", lang::None, lang::None, lang::None}}}));
  // Each partner has the same values at levels 1 and 80, so its level does not move its base
  // status; only the hero grows. Blue and teal mirror each other with 3/4 and 4/3.
  putTable<chr::CharacterStatusTable>(*a, csvSource<chr::CharacterStatusValues>(
      {"#id", "#level", "hp", "atk"},
      {{{"1001", "1"}, {225, 100}},
       {{"1001", "80"}, {1025, 890}},
       {{"2001", "1"}, {1001, 1001}},
       {{"2001", "80"}, {1001, 1001}},
       {{"2002", "1"}, {3, 4}},
       {{"2002", "80"}, {3, 4}},
       {{"2003", "1"}, {4, 3}},
       {{"2003", "80"}, {4, 3}},
       {{"2004", "1"}, {500, 100}},
       {{"2004", "80"}, {500, 100}}}));
  // Rarity 4 ends at 40 + 5 x 2 = 50 and gains no HP or attack from over-limit steps; rarity 5
  // ends at 70.
  putTable<chr::LevelCapTable>(*a, csvSource<chr::LevelCapValues>(
      {"#rarity", "base_level_cap", "uncap_level_per_over_limit", "max_over_limit_count", "hp_up_by_over_limit",
       "atk_up_by_over_limit"},
      {{{"5"}, {50, 5, 4, 8, 2}}, {{"4"}, {40, 5, 2, 0, 0}}}));
  std::vector<std::pair<std::vector<std::string>, chr::CharacterLevelValues>> levels;
  for (const std::string rarity : {"4", "5"}) {
    levels.push_back({{rarity, "1"}, {0}});
    levels.push_back({{rarity, "2"}, {100}});
    levels.push_back({{rarity, "3"}, {250}});
    // Begins at 40, the base cap of rarity 4, so both base caps have a threshold: 40000 and 50000.
    for (lang::Int level = 40; level <= 70; ++level) levels.push_back({{rarity, std::to_string(level)}, {1000 * level}});
  }
  putTable<chr::CharacterLevelTable>(*a,
      csvSource<chr::CharacterLevelValues>({"#rarity", "#level", "total_experience"}, levels));
  // The partners' skills "u" and "n" have a row for evolution 1 only. "u" weighs 45 and can be
  // used in unison, "n" weighs 30 and cannot.
  putTable<vavuzav::common::data::skill::ActionSkillTable>(*a, csvSource<vavuzav::master::generated::ActionSkillValues>(
      {"#id", "#evolution", "name", "description", "program_path", "min_skill_weight", "max_skill_weight",
       "skill_chain_strength", "unisonable", "icon_id", "autoplay_auto_invocation_condition"},
      {{{"s", "1"}, skillRow("First\nForm")},
       {{"s", "2"}, skillRow("Second\nForm")},
       {{"u", "1"}, fixedSkill(45, true)},
       {{"n", "1"}, fixedSkill(30, false)}}));
  std::vector<std::pair<std::vector<std::string>, mana::ManaNodeValues>> nodes;
  std::vector<std::pair<std::vector<std::string>, mana::ManaBoardValues>> places;
  // Writes one node into both lists under the same keys, so every mana node also has its place on
  // the board. The multiplied id is made from the same three numbers as the keys.
  const auto add = [&](lang::Int character, const HeroNodeRow& r) {
    const std::vector<std::string> keys{std::to_string(character), std::to_string(r.board), std::to_string(r.node)};
    nodes.push_back({keys, {mana::ManaNodeMultipliedIdTools::create(character, r.board, r.node), r.kind}});
    places.push_back({keys, {r.x, r.y, r.parent, r.road, mana::ManaNodePedestalKind{r.pedestal}}});
  };
  for (const auto& r : heroNodeRows()) add(1001, r);
  // Partners get only the first of the hero's nodes, which is enough to give each a board; the
  // list must not be empty.
  for (const lang::Int partner : {2001, 2002, 2003, 2004}) add(partner, heroNodeRows().front());
  putTable<mana::ManaNodeTable>(*a,
      csvSource<mana::ManaNodeValues>({"#character", "#board", "#node", "multiplied_id", "kind"}, nodes));
  putTable<mana::ManaBoardTable>(*a, csvSource<mana::ManaBoardValues>(
      {"#character", "#board", "#node", "x", "y", "parent", "road", "pedestal_size"}, places));
  // For rarity 5, board 2 asks for over-limit step 1 and board 3 for step 2. Board 1 and rarity 4
  // have no row.
  putTable<chr::BoardOpenConditionTable>(*a, csvSource<chr::BoardOpenConditionValues>(
      {"#rarity", "#board", "required_over_limit_step"}, {{{"5", "2"}, {1}}, {{"5", "3"}, {2}}}));
  return a;
}

}  // namespace vztest
