// The fake player's developer settings: what the developer commands set
// directly on the account, where a player's own operations only add and
// spend.
#include <algorithm>
#include <cstdint>

#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

using lang::Int;

Int within(Int n, Int cap) { return std::clamp<Int>(n, 0, std::max<Int>(cap, 0)); }

// Within the room left beside the other part, told exactly: a stored other
// part below 0 leaves more room, not a wrapped room below 0.
Int withinRoom(Int n, Int cap, Int other) {
  const std::int64_t room = static_cast<std::int64_t>(cap) - other;
  return static_cast<Int>(std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(room, 0)));
}

}  // namespace

void DummyPlayerLogic::setVirtualMoney(Int free, Int paid) {
  auto& u = userInfo();
  const Int cap = caps_->maxVirtualMoney();
  u.vmoney.value = within(paid, cap);
  u.free_vmoney.value = withinRoom(free, cap, u.vmoney.value);
}

void DummyPlayerLogic::setMana(lang::Option<Int> free, lang::Option<Int> paid) {
  auto& u = userInfo();
  const Int cap = caps_->maxMana();
  if (paid.isSome()) u.paid_mana.value = withinRoom(paid.get(), cap, free.isSome() ? 0 : u.free_mana.value);
  if (free.isSome()) u.free_mana.value = withinRoom(free.get(), cap, u.paid_mana.value);
}

void DummyPlayerLogic::setStarCrumb(Int n) { userInfo().star_crumb.value = within(n, caps_->maxStarCrumb()); }

void DummyPlayerLogic::setRecuritMedal(Int n) {
  userInfo().recurit_medal.value = within(n, caps_->maxRecuritMedal());
}

void DummyPlayerLogic::setBondToken(Int n) { userInfo().bond_token.value = within(n, caps_->maxBondToken()); }

void DummyPlayerLogic::setBoostPoint(Int n) { userInfo().boost_point.value = within(n, caps_->maxBoostPoint()); }

void DummyPlayerLogic::setBossBoostPoint(Int n) {
  userInfo().boss_boost_point.value = within(n, caps_->maxBossBoostPoint());
}

void DummyPlayerLogic::setPooledExperience(Int n) { userInfo().pooled_exp.value = within(n, caps_->maxPoolExp()); }

void DummyPlayerLogic::setItemCount(Int itemId, Int n) {
  saveData->items[master::generated::ItemId{itemId}] = within(n, caps_->itemMaxCount(itemId));
}

void DummyPlayerLogic::deleteItem(Int itemId) { saveData->items.erase(master::generated::ItemId{itemId}); }

}  // namespace vavuzav::context::remote::dummy
