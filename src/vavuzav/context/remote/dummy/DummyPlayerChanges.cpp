#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"

#include <tuple>

namespace vavuzav::context::remote::dummy {

namespace {

auto accountValues(const DummyPlayerSaveData& s) {
  return std::tie(s.paidVirtualMoney, s.freeVirtualMoney, s.paidMana, s.freeMana, s.stamina, s.starCrumb,
                  s.recuritMedal, s.boostPoint, s.bossBoostPoint, s.bondToken, s.pooledExp, s.degreeId);
}

// The entries of `after` that are new or differ from `before`.
template <class V, class Out>
void changedEntries(const std::map<lang::Int, V>& before, const std::map<lang::Int, V>& after, Out out) {
  for (const auto& [id, value] : after) {
    const auto it = before.find(id);
    if (it == before.end() || !(it->second == value)) out(id, value);
  }
}

}  // namespace

DummyPlayerChanges DummyPlayerChanges::between(const DummyPlayerSaveData& before, const DummyPlayerSaveData& after) {
  DummyPlayerChanges out;
  out.userInfo = accountValues(before) != accountValues(after);
  changedEntries(before.items, after.items, [&](lang::Int id, lang::Int count) { out.items[id] = count; });
  for (const auto& [id, count] : before.items) {
    if (!after.items.contains(id)) out.items[id] = 0;
  }
  changedEntries(before.equipments, after.equipments,
                 [&](lang::Int, const DummyPlayerSaveData::Equipment& e) { out.equipments.push_back(e); });
  changedEntries(before.characters, after.characters,
                 [&](lang::Int, const common::data::save::CharacterSaveData& c) { out.characters.push_back(c); });
  return out;
}

}  // namespace vavuzav::context::remote::dummy
