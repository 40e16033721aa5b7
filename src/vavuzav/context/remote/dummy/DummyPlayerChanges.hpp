#pragma once
// What an operation of the fake server changed in its player, as the
// sections of the common block of its answer: the account values when any
// of them changed (the whole user info is sent then), and the items,
// equipment and characters whose entries changed (an item that is gone is
// sent with count 0; an equipment or a character that is gone is not
// sent, as the common block has no removal for them).
#include <map>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyPlayerChanges {
  bool userInfo = false;
  std::map<lang::Int, lang::Int> items;
  std::vector<common::data::save::EquipmentSaveData> equipments;
  std::vector<common::data::save::CharacterSaveData> characters;

  bool empty() const noexcept { return !userInfo && items.empty() && equipments.empty() && characters.empty(); }
  // Owned records are compared by what they hold.
  static DummyPlayerChanges between(const common::data::save::PlayerSaveData& before,
                                    const common::data::save::PlayerSaveData& after);
};

}  // namespace vavuzav::context::remote::dummy
