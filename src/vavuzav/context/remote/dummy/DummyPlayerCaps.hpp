#pragma once
// The caps the fake player's additions respect and the accrual of pooled
// experience: the game configuration's (DummyConfigCaps), and the item and
// equipment tables' until those are built.
#include "lang/Int.hpp"

namespace vavuzav::context::remote::dummy {

class DummyPlayerCaps {
 public:
  virtual ~DummyPlayerCaps() = default;
  // Caps on paid + free.
  virtual lang::Int maxVirtualMoney() const = 0;
  virtual lang::Int maxMana() const = 0;
  virtual lang::Int maxStarCrumb() const = 0;
  virtual lang::Int maxRecuritMedal() const = 0;
  virtual lang::Int maxBoostPoint() const = 0;
  virtual lang::Int maxBossBoostPoint() const = 0;
  virtual lang::Int maxBondToken() const = 0;
  virtual lang::Int maxPoolExp() const = 0;
  virtual lang::Int itemMaxCount(lang::Int itemId) const = 0;
  virtual lang::Int equipmentMaxLevel(lang::Int equipmentId) const = 0;
  virtual lang::Int craftPointItemId() const = 0;
  // Every whole pooledExpGainSeconds() adds pooledExpGainValue() to the pool.
  virtual lang::Int pooledExpGainSeconds() const = 0;
  virtual lang::Int pooledExpGainValue() const = 0;

 protected:
  DummyPlayerCaps() = default;
  DummyPlayerCaps(const DummyPlayerCaps&) = default;
  DummyPlayerCaps& operator=(const DummyPlayerCaps&) = default;
};

}  // namespace vavuzav::context::remote::dummy
