#pragma once
// The fake server's player: the write operations that change its save
// record under the caps, failing with the server's codes and texts before
// they change anything (but where a comment says otherwise).
#include <map>
#include <memory>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerSaveData.hpp"

namespace vavuzav::context::remote::dummy {

class DummyPlayerLogic {
 public:
  DummyPlayerLogic(DummyPlayerSaveData& save, std::shared_ptr<const DummyPlayerCaps> caps);

  const DummyPlayerSaveData& save() const noexcept { return save_; }

  // Stones and mana: free first, then paid (2363 / 2800 when short).
  void consumeVirtualMoney(lang::Int n);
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
  void consumePooledExperience(lang::Int n);
  // A count of 0 stays in the map.
  void consumeItem(lang::Int itemId, lang::Int n);
  void consumeCraftPoint(lang::Int n);
  void consumeEquipmentStack(lang::Int equipmentId, lang::Int n);
  void consumeEquipment(lang::Int equipmentId);
  // A character not owned holds a stack of 0.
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
  void addEquipment(lang::Int equipmentId);
  // Raises the level first; a failing stack test keeps the raised level.
  void upgradeEquipment(lang::Int equipmentId, bool consumesStack, lang::Int levels);
  // Pays with the stack or the item, then raises the step (0 to 12); what
  // was paid stays paid when the step test fails.
  void characterOverLimit(lang::Int characterId, bool useStack, lang::Int steps, lang::Option<lang::Int> item);

  void setDegree(lang::Int degreeId) { save_.degreeId = degreeId; }
  // Without a cap.
  void healStamina(lang::Int n) { save_.stamina += n; }
  // chapter * 1,000 + stage node.
  void applyCurrentSingleStage(lang::Option<lang::Int> stageId);

 private:
  DummyPlayerSaveData& save_;
  std::shared_ptr<const DummyPlayerCaps> caps_;
};

}  // namespace vavuzav::context::remote::dummy
