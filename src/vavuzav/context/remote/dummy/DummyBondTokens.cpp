// The fake server's bond tokens: what each owned character may receive
// after its level or mana board changed.
#include <algorithm>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

constexpr lang::Int kTokenBoard = 1;
constexpr lang::Int kNotGettable = 0;
constexpr lang::Int kGettable = 1;
constexpr lang::Int kReceived = 2;

// A board without nodes counts as fully learned, since the loop then finds nothing missing;
// learned ids from other boards are ignored.
bool learnedEveryNodeOf(const common::data::character::OwnedCharacterLogic& character,
                        const common::data::save::CharacterSaveData& record, lang::Int board) {
  const auto& learned = record.mana_node_ids;
  for (const auto& id : character.getManaNodeIdsOfManaBoard({board})) {
    if (std::find(learned.begin(), learned.end(), id) == learned.end()) return false;
  }
  return true;
}

}  // namespace

// Works out each status afresh from the save data, so a repeated call without changes in between
// alters nothing. Entries for boards other than 1 stay as they are.
void DummyPlayerLogic::updateBondTokenList() {
  for (auto& [id, record] : saveData->characters) {
    if (!record) continue;
    const auto character = getOwnedCharacter(id);
    auto& list = record->bond_token_list;
    auto entry = std::find_if(list.begin(), list.end(),
                              [](const auto& e) { return e.mana_board_index.value == kTokenBoard; });
    // Received is final: without this skip the status below would overwrite 2 with 1 or 0.
    if (entry != list.end() && entry->status.value == kReceived) continue;
    // An entry at 1 drops back to 0 if either condition no longer holds.
    const lang::Int status =
        character->isBaseLevelCap() && learnedEveryNodeOf(*character, *record, kTokenBoard) ? kGettable : kNotGettable;
    if (entry == list.end()) {
      list.push_back({{kTokenBoard}, {status}});
    } else {
      entry->status = {status};
    }
  }
}

}  // namespace vavuzav::context::remote::dummy
