#pragma once
// The fake server's player: the player model over the fake server's own
// save record, with the write operations that change that record under the
// caps, failing with the server's codes and texts before they change
// anything (but where a comment says otherwise). Counters are summed
// without overflow: a sum is kept within 0 and its cap, so no total ever
// goes negative.
//
// In place of stored records it holds the records a new device has (the
// last selected main stages live in its misc data); its clock is the fake
// server's; its logic status holds the options of a new account and empty
// campaign lists. Make it with std::make_shared.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerEnvironment.hpp"
#include "vavuzav/remote/common/character/CharacterBondTokenInfo.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/common/equipment/CommonResponseEquipmentInfo.hpp"
#include "vavuzav/remote/common/user/CommonResponseUserInfo.hpp"

namespace vavuzav::context::remote::dummy {

class DummyPlayerLogic final : private DummyPlayerEnvironment, public common::data::player::PlayerLogic {
 public:
  // `nowMs`: the fake server's time (milliseconds since the Unix epoch);
  // none: the pool's gain time (no accrual). The master data and the game
  // configuration serve the player model's own reads; the fake's changes
  // take their caps from `caps`.
  DummyPlayerLogic(std::shared_ptr<common::data::save::PlayerSaveData> save,
                   std::shared_ptr<const DummyPlayerCaps> caps, std::function<double()> nowMs = {},
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets = nullptr,
                   std::shared_ptr<const common::data::config::ConfigProvider> config = nullptr);

  const common::data::save::PlayerSaveData& save() const noexcept { return *saveData; }
  // The misc data in place of the stored one: the last selected stages.
  common::data::localStore::StoredMiscData& miscData() noexcept { return records->misc; }
  const common::data::localStore::StoredMiscData& miscData() const noexcept { return records->misc; }
  // --- The save record in the forms of a common response's sections.
  // Every one of the 21 account values present.
  ::vavuzav::remote::common::user::CommonResponseUserInfo getUserInfo() const;
  lang::Option<::vavuzav::remote::common::user::CommonResponseUserInfo> getOptionalUserInfo() const {
    return lang::Some(getUserInfo());
  }
  const std::map<master::generated::ItemId, lang::Int>& getOwnedItemList() const { return saveData->items; }
  lang::Option<std::map<master::generated::ItemId, lang::Int>> getOptionalOwnedItemList() const {
    return lang::Some(getOwnedItemList());
  }
  const std::map<master::generated::EquipmentId, std::shared_ptr<common::data::save::EquipmentSaveData>>&
  getOwnedEquipmentsMap() const {
    return saveData->equipments;
  }
  static ::vavuzav::remote::common::equipment::CommonResponseEquipmentInfo toEquipmentInfo(
      const common::data::save::EquipmentSaveData& record);
  std::vector<::vavuzav::remote::common::equipment::CommonResponseEquipmentInfo> getEquipmentList() const;
  lang::Option<std::vector<::vavuzav::remote::common::equipment::CommonResponseEquipmentInfo>>
  getOptionalEquipmentList() const {
    return lang::Some(getEquipmentList());
  }
  // The join and use dates as server-zone texts, every other value present
  // but the optional soul.
  static ::vavuzav::remote::common::character::CommonResponseCharacterInfo toCharacterInfo(
      const common::data::save::CharacterSaveData& record);
  // In the order of the owned characters (ascending ids).
  std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo> getCharacterList() const;
  lang::Option<std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>
  getOptionalCharacterList() const {
    return lang::Some(getCharacterList());
  }

  // The stored pool plus pooledExpGainValue for every whole
  // pooledExpGainSeconds since its gain time, kept within 0 and maxPoolExp.
  lang::Int currentPooledExp() const;

  // Stones and mana: free first, then paid (2363 / 2800 when short). The
  // price and paid + free are compared whole, beyond 32 bits too.
  void consumeVirtualMoney(std::int64_t n);
  void consumePaidVirtualMoney(lang::Int n);
  void consumeFreeVirtualMoney(lang::Int n);
  void consumeMana(lang::Int n);
  void consumePaidMana(lang::Int n);
  void consumeFreeMana(lang::Int n);
  // Never fails: stamina stops at 0.
  void consumeStamina(lang::Int n);
  void consumeStarCrumb(lang::Int n);
  void consumeRecuritMedal(lang::Int n);
  void consumeBondToken(lang::Int n);
  // Tested against the current pool; taken from the stored one, which
  // never goes below 0.
  void consumePooledExperience(lang::Int n);
  // A count of 0 stays in the map.
  void consumeItem(lang::Int itemId, lang::Int n);
  void consumeCraftPoint(lang::Int n);
  void consumeEquipmentStack(lang::Int equipmentId, lang::Int n);
  void consumeEquipment(lang::Int equipmentId);
  // A character not owned holds a stack of 0; the use date is set.
  void consumeCharacterStack(lang::Int characterId, lang::Int n);

  // Additions under the cap on paid + free.
  lang::Int getAdditionalVirtualMoney(lang::Int n) const;
  lang::Int getAdditionalMana(lang::Int n) const;
  void addVirtualMoney(lang::Int paid, lang::Int free);
  void addPaidVirtualMoney(lang::Int n);
  void addFreeVirtualMoney(lang::Int n);
  void addMana(lang::Int paid, lang::Int free);
  void addPaidMana(lang::Int n);
  void addFreeMana(lang::Int n);
  void addStarCrumb(lang::Int n);
  void addRecuritMedal(lang::Int n);
  void addBoostPoint(lang::Int n);
  void addBossBoostPoint(lang::Int n);
  void addBondToken(lang::Int n);
  void addPooledExperience(lang::Int n);
  void addItem(lang::Int itemId, lang::Int n);
  void addItems(const std::map<lang::Int, lang::Int>& items);
  // A new equipment is {protection false, stack 0, level 1}; a held one
  // one more copy.
  void addEquipment(lang::Int equipmentId);
  // Adds a character not owned with the entry count and bond-token list
  // given (the fake server's), or raises an owned one's stack by 1
  // (PlayerSaveDataTools::addCharacterOrStack).
  void addCharacter(lang::Int characterId, lang::Int entryCount,
                    std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> bondTokens);
  // Takes the character's record out of the save record and gives it back
  // (none when it is not owned).
  lang::Option<common::data::save::CharacterSaveData> deleteCharacter(lang::Int characterId);
  // Raises the level first; a failing stack test keeps the raised level.
  void upgradeEquipment(lang::Int equipmentId, bool consumesStack, lang::Int levels);
  // Pays with the stack or the item, then raises the step (0 to 12); what
  // was paid stays paid when the step test fails.
  void characterOverLimit(lang::Int characterId, bool useStack, lang::Int steps, lang::Option<lang::Int> item);

  void setDegree(lang::Int degreeId) { saveData->userInfo.degree_id = {degreeId}; }
  // Above the maximum stamina too; it stops at the largest count.
  void healStamina(lang::Int n);
  // A developer's stamina: as given, a negative one as 0.
  void setStamina(lang::Int n);
  // --- A developer's settings (DummyPlayerDeveloper.cpp): each value as
  // given, kept within 0 and its cap; paid stones (mana) take the cap on
  // paid + free first, the free ones what is left of it.
  void setVirtualMoney(lang::Int free, lang::Int paid);
  // A part not given stays as it is.
  void setMana(lang::Option<lang::Int> free, lang::Option<lang::Int> paid);
  void setStarCrumb(lang::Int n);
  void setRecuritMedal(lang::Int n);
  void setBondToken(lang::Int n);
  void setBoostPoint(lang::Int n);
  void setBossBoostPoint(lang::Int n);
  // The stored pool; what accrues since its gain time still adds to it.
  void setPooledExperience(lang::Int n);
  // The item's count within 0 and its maximum count; 0 keeps the entry.
  void setItemCount(lang::Int itemId, lang::Int n);
  // Takes the item's entry out of the record (nothing for one not held).
  void deleteItem(lang::Int itemId);
  // healStamina of the maximum stamina times the rate, tolerantly floored.
  void healStaminaByRate(double rate);
  // Takes one of the soul's item and puts the soul into the character's
  // slot (a soul already there is not given back); removing gives one back
  // and empties the slot. A character not owned is left alone, the item
  // still moving.
  void setAbilitySoul(lang::Int characterId, lang::Int abilitySoulItemId);
  void removeAbilitySoul(lang::Int characterId, lang::Int abilitySoulItemId);
  // With the use date now; a character not owned is left alone.
  void setCharacterOpenedManaBoardIndex(lang::Int characterId, lang::Int index);
  void setCharacterBondTokenList(lang::Int characterId,
                                 std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> list);
  // Every owned character's bond token of mana board 1 (the only board
  // with one): received (2) stays; otherwise gettable (1) once the
  // character stands at its base level cap with every node of board 1
  // learned, not gettable (0) before. Entries of other boards are kept; the
  // use dates are not touched (nothing was used).
  void updateBondTokenList();
  // chapter * 1,000 + stage node, into the misc data's last selection.
  void applyCurrentSingleStage(lang::Option<lang::Int> stageId);

 private:
  std::shared_ptr<const DummyPlayerCaps> caps_;
  std::function<double()> nowMs_;

  common::time::AppTime now() const;
};

}  // namespace vavuzav::context::remote::dummy
