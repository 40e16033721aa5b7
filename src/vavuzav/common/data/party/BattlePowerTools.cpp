/*
 * Rates each main slot as a whole number by folding the unison character and equipment into the
 * main character's figures, then adds up the three slot ratings.
 */
#include "vavuzav/common/data/party/BattlePowerTools.hpp"

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::party {

using character::EquipmentPlusValueKind;
using lang::wrapAdd;

lang::Int BattlePowerTools::slotPower(const BattlePowerSlot& slot) {
  if (!slot.main) return 0;
  const auto& m = *slot.main;
  lang::Int hp = m.get_evolutionaryHp();
  lang::Int attack = m.get_evolutionaryAtk();
  lang::Int nodes = m.get_numLearnedManaNodesExceptEpisode();
  // The quarter shares are cut to whole numbers before they are added, while the unison's mana
  // nodes count in full.
  if (const auto* u = slot.unison) {
    hp = wrapAdd(hp, math::tolerantTrunc(u->get_evolutionaryHp() * 0.25));
    attack = wrapAdd(attack, math::tolerantTrunc(u->get_evolutionaryAtk() * 0.25));
    nodes = wrapAdd(nodes, u->get_numLearnedManaNodesExceptEpisode());
  }
  if (const auto* e = slot.equipment) {
    hp = wrapAdd(hp, e->getPlusValue(EquipmentPlusValueKind::Hp));
    attack = wrapAdd(attack, e->getPlusValue(EquipmentPlusValueKind::Attack));
  }
  // For example, hp 1000, attack 200 and 3 nodes with a unison of 401, 50 and 1 give 1100, 212 and
  // 4, so 220 + 212 + 40 = 472.
  const double hpPart = hp * 0.2;
  const double statPart = hpPart + attack * 1.0;
  return math::tolerantTrunc(statPart + nodes * 10.0);
}

BattlePower BattlePowerTools::total(const std::array<BattlePowerSlot, 3>& slots) {
  lang::Int sum = 0;
  for (const auto& slot : slots) sum = wrapAdd(sum, slotPower(slot));
  return BattlePower{sum};
}

}  // namespace vavuzav::common::data::party
