#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"

#include <utility>

namespace vavuzav::common::data::save {

namespace {

template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : nullptr;
}

template <class T>
bool sameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a == b || (a && b && *a == *b);
}

template <class K, class T>
bool sameMaps(const std::map<K, std::shared_ptr<T>>& a, const std::map<K, std::shared_ptr<T>>& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (!(i->first == j->first) || !sameRecord(i->second, j->second)) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<CharacterSaveData> PlayerSaveDataTools::addCharacterOrStack(PlayerSaveData& save,
                                                                            master::generated::CharacterId id,
                                                                            character::CharacterEntryCount entryCount,
                                                                            character::BondTokenList bondTokens,
                                                                            time::AppTime now) {
  auto& slot = save.characters[id];
  if (slot) {
    slot->stack = {lang::wrapAdd(slot->stack.value, 1)};
    slot->use_date = now;
    return slot;
  }
  slot = std::make_shared<CharacterSaveData>();
  slot->id = id;
  slot->entry_count = entryCount;
  slot->bond_token_list = std::move(bondTokens);
  slot->mana_board_index = {1};
  slot->join_date = now;
  slot->use_date = now;
  return slot;
}

std::shared_ptr<PlayerSaveData> PlayerSaveDataTools::copy(const PlayerSaveData& save) {
  auto out = std::make_shared<PlayerSaveData>(save);
  for (auto& [id, record] : out->characters) record = copyOf(record);
  for (auto& [id, record] : out->equipments) record = copyOf(record);
  for (auto& party : out->parties) party = copyOf(party);
  return out;
}

bool PlayerSaveDataTools::sameValues(const PlayerSaveData& a, const PlayerSaveData& b) {
  if (!sameMaps(a.characters, b.characters) || !sameMaps(a.equipments, b.equipments)) return false;
  if (a.parties.size() != b.parties.size()) return false;
  for (std::size_t i = 0; i < a.parties.size(); ++i)
    if (!sameRecord(a.parties[i], b.parties[i])) return false;
  return a.birthDay == b.birthDay && a.crazyGachaResultList == b.crazyGachaResultList &&
         a.fundReceiveList == b.fundReceiveList && a.gachaStatus == b.gachaStatus && a.items == b.items &&
         a.lastCrazyGachaDrawResult == b.lastCrazyGachaDrawResult &&
         a.monthlyChargeBonusInfo == b.monthlyChargeBonusInfo && a.noticeList == b.noticeList &&
         a.questProgress == b.questProgress && a.stage == b.stage && a.triggeredTutorials == b.triggeredTutorials &&
         a.userInfo == b.userInfo && a.viewerId == b.viewerId;
}

}  // namespace vavuzav::common::data::save
