/*
 * Builds parties for tests by writing records into the owned world's save data and returning a
 * logic over the same record. The constructor puts the item tables and the owned characters in
 * first, then each call of party replaces the first saved party, and slots reads a party back as
 * plain ids. An id of 0 means an empty slot in both directions, so the ids given for mains and
 * unisons can be compared directly with what comes back.
 */
#include "vavuzav/common/data/party/support/PartyFixture.hpp"

#include "vavuzav/common/data/item/support/ItemFixture.hpp"

namespace vztest {

namespace save = vavuzav::common::data::save;

PartyWorld::PartyWorld() {
  putItemTables(*w.assets);
  for (const lang::Int id : {1001, 2001, 2002, 2003, 2004}) w.add(id);
}

std::shared_ptr<vavuzav::common::data::party::PartyLogic> PartyWorld::party(const std::vector<lang::Int>& mains,
                                                                            const std::vector<lang::Int>& unisons,
                                                                            const std::vector<lang::Int>& equipments) {
  auto record = std::make_shared<save::PartySaveData>();
  const auto character = [](lang::Int id) {
    return id == 0 ? lang::Option<save::PartyCharacterSaveData>() : lang::Some(save::PartyCharacterSaveData{{id}});
  };
  for (const lang::Int id : mains) record->characters.push_back(character(id));
  for (const lang::Int id : unisons) record->unison_characters.push_back(character(id));
  for (const lang::Int id : equipments) {
    record->equipmentIds.push_back(id == 0 ? lang::Option<vavuzav::master::generated::EquipmentId>()
                                           : lang::Some(vavuzav::master::generated::EquipmentId{id}));
  }
  // The push only makes sure that index 0 exists. The assignment then replaces the party of an
  // earlier call, so repeated calls do not lengthen the list.
  if (w.save->parties.empty()) w.save->parties.push_back(record);
  w.save->parties[0] = record;
  return std::make_shared<vavuzav::common::data::party::PartyLogic>(vavuzav::common::data::party::PartyId{1}, record,
                                                                    w.player, w.assets);
}

std::vector<lang::Int> PartyWorld::slots(const vavuzav::common::data::party::PartyLogic& p) {
  std::vector<lang::Int> out;
  for (const auto& ids : {p.get_mainCharacterIds(), p.get_unisonCharacterIds()}) {
    for (const auto& id : ids) out.push_back(id.isSome() ? id.get().value : 0);
  }
  return out;
}

}  // namespace vztest
