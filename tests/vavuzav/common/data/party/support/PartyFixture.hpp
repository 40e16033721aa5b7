#pragma once
// A saved party over the owned world (OwnedFixture with ItemFixture's
// tables): the characters 1001 (the hero), 2001 (Red), 2002 (Blue), 2003
// (Teal) and 2004 (Gold) are owned; equipment as each test holds it.
#include <memory>
#include <vector>

#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"

namespace vztest {

struct PartyWorld {
  PartyWorld();
  // Party 1, a new record with the slots given (0 for an empty slot), as
  // the first of the save data's parties.
  std::shared_ptr<vavuzav::common::data::party::PartyLogic> party(const std::vector<lang::Int>& mains,
                                                                  const std::vector<lang::Int>& unisons = {0, 0, 0},
                                                                  const std::vector<lang::Int>& equipments = {0, 0, 0});
  // The party's characters as ids, main slots then unison slots, 0 where
  // empty.
  static std::vector<lang::Int> slots(const vavuzav::common::data::party::PartyLogic& p);

  OwnedWorld w;
};

}  // namespace vztest
