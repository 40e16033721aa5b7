/*
 * Answers the currency, counter and pooled experience caps by asking the provider for the
 * configuration on each call and reading one value from it, so nothing is cached here. The two
 * limits that depend on an id take another path, through DummyRemoteWorld::Caps().
 */
#include "vavuzav/context/remote/dummy/DummyConfigCaps.hpp"

#include <utility>

#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"

namespace vavuzav::context::remote::dummy {

// Nothing is read at construction. The provider is dereferenced without a check later, so it must
// not be null.
DummyConfigCaps::DummyConfigCaps(std::shared_ptr<const common::data::config::ConfigProvider> provider)
    : provider_(std::move(provider)) {}

lang::Int DummyConfigCaps::maxVirtualMoney() const { return provider_->getConfig().maxVirtualMoney(); }
lang::Int DummyConfigCaps::maxMana() const { return provider_->getConfig().maxMana(); }
lang::Int DummyConfigCaps::maxStarCrumb() const { return provider_->getConfig().maxStarCrumb(); }
lang::Int DummyConfigCaps::maxRecuritMedal() const { return provider_->getConfig().maxRecuritMedal(); }
lang::Int DummyConfigCaps::maxBoostPoint() const { return provider_->getConfig().maxBoostPoint(); }
lang::Int DummyConfigCaps::maxBossBoostPoint() const { return provider_->getConfig().maxBossBoostPoint(); }
lang::Int DummyConfigCaps::maxBondToken() const { return provider_->getConfig().maxBondToken(); }
// The configuration names this cap maxPooledExp, not maxPoolExp.
lang::Int DummyConfigCaps::maxPoolExp() const { return provider_->getConfig().maxPooledExp(); }
lang::Int DummyConfigCaps::craftPointItemId() const { return provider_->getConfig().craftPointItemId(); }
lang::Int DummyConfigCaps::pooledExpGainSeconds() const { return provider_->getConfig().pooledExpGainSeconds(); }
lang::Int DummyConfigCaps::pooledExpGainValue() const { return provider_->getConfig().pooledExpGainValue(); }

// The provider is not used here, so this limit can be read before a configuration is loaded.
lang::Int DummyConfigCaps::itemMaxCount(lang::Int itemId) const {
  return DummyRemoteWorld::Caps().itemMaxCount(itemId);
}
lang::Int DummyConfigCaps::equipmentMaxLevel(lang::Int equipmentId) const {
  return DummyRemoteWorld::Caps().equipmentMaxLevel(equipmentId);
}

}  // namespace vavuzav::context::remote::dummy
