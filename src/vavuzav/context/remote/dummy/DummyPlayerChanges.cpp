/*
 * Compares two states of a player's save data and collects what the later one holds differently,
 * taking the values from the later state.
 */
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

using common::data::save::PlayerSaveData;

// The records of `after` that are new or hold other values than before.
template <class K, class V, class Out>
void changedRecords(const std::map<K, std::shared_ptr<V>>& before, const std::map<K, std::shared_ptr<V>>& after,
                    Out out) {
  // A null record in the later state counts as not held and is skipped.
  for (const auto& [id, record] : after) {
    if (!record) continue;
    const auto it = before.find(id);
    // The maps share records by pointer, so the earlier state needs its own copies: with shared
    // ones a record would be compared with itself and no change found.
    if (it == before.end() || !it->second || !(*it->second == *record)) out(*record);
  }
}

}  // namespace

DummyPlayerChanges DummyPlayerChanges::between(const PlayerSaveData& before, const PlayerSaveData& after) {
  DummyPlayerChanges out;
  out.userInfo = !(before.userInfo == after.userInfo);
  for (const auto& [id, count] : after.items) {
    const auto it = before.items.find(id);
    if (it == before.items.end() || it->second != count) out.items[id.value] = count;
  }
  // An item 5 held before and missing now is reported as 5 with count 0.
  for (const auto& [id, count] : before.items) {
    if (!after.items.contains(id)) out.items[id.value] = 0;
  }
  changedRecords(before.equipments, after.equipments,
                 [&](const common::data::save::EquipmentSaveData& e) { out.equipments.push_back(e); });
  changedRecords(before.characters, after.characters,
                 [&](const common::data::save::CharacterSaveData& c) { out.characters.push_back(c); });
  return out;
}

}  // namespace vavuzav::context::remote::dummy
