#pragma once
// The caps of the fake server section: the game configuration's
// (DummyConfigCaps) where the master data holds it, the fake world's where
// it holds none (an offline client's master data set carries no
// configuration table, and its player must still take stones and mana).
// Any other failure of the configuration is passed on.
#include <memory>

#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"

namespace vavuzav::context::remote::dummy {

class DummyFallbackCaps final : public DummyPlayerCaps {
 public:
  DummyFallbackCaps(std::shared_ptr<const DummyPlayerCaps> primary, std::shared_ptr<const DummyPlayerCaps> fallback);

  lang::Int maxVirtualMoney() const override;
  lang::Int maxMana() const override;
  lang::Int maxStarCrumb() const override;
  lang::Int maxRecuritMedal() const override;
  lang::Int maxBoostPoint() const override;
  lang::Int maxBossBoostPoint() const override;
  lang::Int maxBondToken() const override;
  lang::Int maxPoolExp() const override;
  lang::Int itemMaxCount(lang::Int itemId) const override;
  lang::Int equipmentMaxLevel(lang::Int equipmentId) const override;
  lang::Int craftPointItemId() const override;
  lang::Int pooledExpGainSeconds() const override;
  lang::Int pooledExpGainValue() const override;

 private:
  std::shared_ptr<const DummyPlayerCaps> primary_;
  std::shared_ptr<const DummyPlayerCaps> fallback_;
};

}  // namespace vavuzav::context::remote::dummy
