#pragma once
// The fake player's caps from the game configuration: the currency and
// counter caps and the craft-point item of its row, read at every use (so
// a later master-data load is seen; before one, a use fails with the
// configuration's error). The item and equipment limits come from the
// fake's world until the item and equipment tables are built.
#include <memory>

#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"

namespace vavuzav::context::remote::dummy {

class DummyConfigCaps final : public DummyPlayerCaps {
 public:
  explicit DummyConfigCaps(std::shared_ptr<const common::data::config::ConfigProvider> provider);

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
  std::shared_ptr<const common::data::config::ConfigProvider> provider_;
};

}  // namespace vavuzav::context::remote::dummy
