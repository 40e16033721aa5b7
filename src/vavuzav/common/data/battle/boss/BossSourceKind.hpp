/*
 * Holds one built boss source out of six possible types behind a single enum value. Callers read
 * the element or list the assets without knowing which type is inside, as both methods visit the
 * held case and forward to its source.
 */
#pragma once
// A built boss of a zone; indexes 0 to 5 match BossKind's.
#include <array>
#include <memory>
#include <string_view>

#include "lang/Enum.hpp"
#include "vavuzav/common/data/battle/boss/GeneralBossSource.hpp"
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"

namespace vavuzav::common::data::battle::boss {

namespace BossSourceKind_ {
// Shares ownership of an immutable source, so copying the enum value copies a pointer and not the
// boss. The tied field is that pointer, not the contents behind it.
template <class S>
struct Of {
  std::shared_ptr<const S> value;
  auto tie() const { return std::tie(value); }
};
}  // namespace BossSourceKind_

struct BossSourceKind : lang::Enum<BossSourceKind_::Of<GeneralBossSource>, BossSourceKind_::Of<KrakenSource>,
                                   BossSourceKind_::Of<OrochiSource>, BossSourceKind_::Of<ConductorSource>,
                                   BossSourceKind_::Of<TouyakirenCeoSource>, BossSourceKind_::Of<WaterSphereSource>> {
  using Enum::Enum;
  using GeneralBoss = BossSourceKind_::Of<GeneralBossSource>;
  using Kraken = BossSourceKind_::Of<KrakenSource>;
  using Orochi = BossSourceKind_::Of<OrochiSource>;
  using Conductor = BossSourceKind_::Of<ConductorSource>;
  using TouyakirenCeo = BossSourceKind_::Of<TouyakirenCeoSource>;
  using WaterSphere = BossSourceKind_::Of<WaterSphereSource>;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.boss.BossSourceKind";
  // Names follow the order of the Enum's type arguments, so index 3 is Conductor in both.
  // Inserting a case in the middle would shift the later indexes away from BossKind's.
  static constexpr std::array<std::string_view, 6> kConstructors{"GeneralBoss", "Kraken",        "Orochi",
                                                                 "Conductor",   "TouyakirenCeo", "WaterSphere"};

  // The built boss's master row element.
  const enemy::BossElementKind& element() const {
    // The explicit return type keeps this a reference; a plain lambda would return a copy, and the
    // method would hand out a reference to a dead temporary. The result lives as long as the
    // source, and the pointer must not be null.
    return visit([](const auto& p) -> const enemy::BossElementKind& { return p.value->values.element; });
  }
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
    visit([&](const auto& p) { p.value->resolvePathCollection(builder); });
  }
};

}  // namespace vavuzav::common::data::battle::boss
