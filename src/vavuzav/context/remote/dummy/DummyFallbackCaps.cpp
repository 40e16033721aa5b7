#include "vavuzav/context/remote/dummy/DummyFallbackCaps.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

// The master data's answers for a value it does not hold: a table not
// loaded (8013), a class its catalogue has no path for (8014), or a table
// without the row (8601: the offline data set's tables without rows).
template <class Read>
lang::Int firstOf(const DummyPlayerCaps& primary, const DummyPlayerCaps& fallback, Read read) {
  try {
    return read(primary);
  } catch (const error::ClientError& e) {
    if (e.code() != 8013 && e.code() != 8014 && e.code() != 8601) throw;
    return read(fallback);
  }
}

}  // namespace

DummyFallbackCaps::DummyFallbackCaps(std::shared_ptr<const DummyPlayerCaps> primary,
                                     std::shared_ptr<const DummyPlayerCaps> fallback)
    : primary_(std::move(primary)), fallback_(std::move(fallback)) {}

#define VZ_FALLBACK_CAP(name)                                                                      \
  lang::Int DummyFallbackCaps::name() const {                                                      \
    return firstOf(*primary_, *fallback_, [](const DummyPlayerCaps& c) { return c.name(); });      \
  }
VZ_FALLBACK_CAP(maxVirtualMoney)
VZ_FALLBACK_CAP(maxMana)
VZ_FALLBACK_CAP(maxStarCrumb)
VZ_FALLBACK_CAP(maxRecuritMedal)
VZ_FALLBACK_CAP(maxBoostPoint)
VZ_FALLBACK_CAP(maxBossBoostPoint)
VZ_FALLBACK_CAP(maxBondToken)
VZ_FALLBACK_CAP(maxPoolExp)
VZ_FALLBACK_CAP(craftPointItemId)
VZ_FALLBACK_CAP(pooledExpGainSeconds)
VZ_FALLBACK_CAP(pooledExpGainValue)
#undef VZ_FALLBACK_CAP

lang::Int DummyFallbackCaps::itemMaxCount(lang::Int itemId) const {
  return firstOf(*primary_, *fallback_, [itemId](const DummyPlayerCaps& c) { return c.itemMaxCount(itemId); });
}

lang::Int DummyFallbackCaps::equipmentMaxLevel(lang::Int equipmentId) const {
  return firstOf(*primary_, *fallback_,
                 [equipmentId](const DummyPlayerCaps& c) { return c.equipmentMaxLevel(equipmentId); });
}

}  // namespace vavuzav::context::remote::dummy
