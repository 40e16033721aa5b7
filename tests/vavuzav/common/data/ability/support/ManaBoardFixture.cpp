/*
 * Builds the mana board data of one character in two stages. heroNodeRows gives plain rows, and
 * putHeroBoards splits each into a node record and a board record under the same three keys.
 * putHeroTables adds these to the ability tables, together with the level and statue group tables.
 */
#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace vztest {

// Returned by value, so a test can alter its copy and pass that to putHeroBoards.
std::vector<HeroNodeRow> heroNodeRows() {
  using E = mana::AbilityEffectKind;
  const abt::EmptyMasterRecord none{};
  return {
      {1, 1, abilityNode(slotEffect(1), 100, {3, 5}, {1, 2}), 1, 0, lang::None, "s", 2},
      {1, 2, abilityNode(slotEffect(1), 50, {3}, {4}), 1, 1, lang::Some(heroNode(1, 1)), "a", 1},
      {1, 3, abilityNode(E::ActionSkillLevel{none}, 0, {}, {}), 1, 2, lang::Some(heroNode(1, 2)), "a", 0},
      {1, 4, abilityNode(E::ActionSkillEvolution{none}, 0, {}, {}), 2, 0, lang::Some(heroNode(1, 1)), "s", 3},
      {1, 5, mana::ManaNodeKind::Episode{}, 2, 1, lang::Some(heroNode(1, 1)), "q", 1},
      {1, 6, abilityNode(slotEffect(3), 0, {}, {}), 0, 1, lang::None, "a", 1},
      {1, 7, abilityNode(slotEffect(2), 0, {3}, {1, 2}), 0, 2, lang::None, "aa", 1},
      {2, 0, abilityNode(slotEffect(2), 0, {}, {}), 1, 0, lang::None, "s", 2},
  };
}

// The tables are stored by type name, so a call after putHeroTables takes the place of the two
// board tables put there.
void putHeroBoards(AbilityAssets& assets, const std::vector<HeroNodeRow>& rows) {
  std::vector<std::pair<std::vector<std::string>, mana::ManaNodeValues>> nodes;
  std::vector<std::pair<std::vector<std::string>, mana::ManaBoardValues>> places;
  for (const auto& r : rows) {
    // "1001" must agree with the character id inside heroNode; otherwise a node's key cells and
    // its multiplied id would name different characters.
    const std::vector<std::string> keys{"1001", std::to_string(r.board), std::to_string(r.node)};
    nodes.push_back({keys, {heroNode(r.board, r.node), r.kind}});
    places.push_back({keys, {r.x, r.y, r.parent, r.road, mana::ManaNodePedestalKind{r.pedestal}}});
  }
  assets.put<mana::ManaNodeTable>(csvSource<mana::ManaNodeValues>({"#character", "#board", "#node", "multiplied_id", "kind"}, nodes));
  assets.put<mana::ManaBoardTable>(
      csvSource<mana::ManaBoardValues>({"#character", "#board", "#node", "x", "y", "parent", "road", "pedestal_size"}, places));
}

void putHeroTables(AbilityAssets& assets) {
  putAbilityTables(assets);
  putHeroBoards(assets, heroNodeRows());
  assets.put<mana::LevelRequiredManaNodeTable>(
      "#rarity,ability_1_level,ability_2_level,ability_3_level,ability_4_level,ability_5_level,ability_6_level,"
      "skill_evolution_level\n5,10,20,30,40,50,60,70\n");
  // Empty cells stand for absent names: water has neither, skill_evolution lacks the small one and
  // episode the large one.
  assets.put<abt::AbilityStatueGroupTable>(
      "#id,color,large_name,small_name\nfire,red,dragon,egg\nwater,blue,,\nskill_level,gold,crown,ring\n"
      "skill_evolution,gold,star,\nepisode,white,,book\n");
}

}  // namespace vztest
