#pragma once
// One zone of a battle floor, built whole before the battle: its ten
// small-enemy emitters (a zako source each, with the quest's zako
// correction), the item odds of its three kinds of drops, and its bosses in
// slot order (empty slots skipped; each boss gets the boss correction as
// its own and the funnel correction for its funnels). A slot naming a
// water-sphere crystal or micronucleus cannot hold a boss of a zone and is
// refused.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/boss/BossSourceKind.hpp"
#include "vavuzav/common/data/battle/zako/ZakoSource.hpp"
#include "vavuzav/common/data/battle/zone/DashPanelAnimations.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSourceValues.hpp"
#include "vavuzav/common/data/item/InstantItemOdds.hpp"

namespace vavuzav::common::data::battle::zone {

class ZakoEmitterSource final {
 public:
  ZakoEmitterSource(lang::Option<lang::Int> interval, std::shared_ptr<const zako::ZakoSource> zakoSource)
      : interval(std::move(interval)), zakoSource(std::move(zakoSource)) {}
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
    zakoSource->resolvePathCollection(builder);
  }
  lang::Option<lang::Int> interval;
  std::shared_ptr<const zako::ZakoSource> zakoSource;
};

class ZoneSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.zone.ZoneSource";
  static constexpr std::string_view kWaterSphereCrystalError = "7d8493e0-6355-4e56-97e5-f79d6f067836";
  static constexpr std::string_view kWaterSphereMicronucleusError = "8cfad63e-0862-44dc-a45f-8dc65b31d4e8";
  static constexpr std::string_view kNoDashPanelError = "6213586c-4903-4a70-b00e-10ef2f63721f";

  ZoneSource(lang::Int zoneIndex, ZoneSourceValues sourceValues, ZoneHpCorrections hpCorrections, lang::Int enemyLevel,
             lang::Int initialFeverGaugeLimit, general::ElementKind questsElement, bool singlePlayerBossBattle,
             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const ZoneValues& get_values() const noexcept { return sourceValues.values; }
  const std::vector<ZoneActionValues>& get_actions() const noexcept { return sourceValues.actions; }
  const ZoneObjective& get_objective() const noexcept { return sourceValues.values.objective; }
  const std::string& get_outholeAnimationPath() const noexcept { return sourceValues.values.outhole_animation_path; }
  const lang::Option<std::string>& get_rotationPanelAnimation() const noexcept {
    return sourceValues.values.rotation_panel_animation;
  }
  // A new set over the row's directory; ClientError 0 "INTERNAL ERROR @ ..." without one.
  DashPanelAnimations get_dashPanelAnimations() const;
  // The human-readable name of the first boss for the quest's element; None without bosses.
  lang::Option<std::string> get_bossGroupName() const;

  // Emitters, item odds, the outhole, the boss group name texture, the
  // bosses, the dash panels, the rotation panel, in that order.
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

  lang::Option<ZakoEmitterSource> createZakoEmitterSource(const lang::Option<ZakoEmitterSlot>& slot) const;
  lang::Option<boss::BossSourceKind> resolveBossSource(const lang::Option<boss::BossKind>& slot) const;
  std::string resolveBossGroupName(const enemy::BossElementKind& element) const;

  lang::Int zoneIndex;
  ZoneSourceValues sourceValues;
  ZoneHpCorrections hpCorrections;
  lang::Int enemyLevel;
  lang::Int initialFeverGaugeLimit;
  general::ElementKind questsElement;
  bool singlePlayerBossBattle;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::array<lang::Option<ZakoEmitterSource>, 10> zakoEmitters;
  lang::Option<item::InstantItemOdds> instantItemOddsZakoAndFunnel;
  lang::Option<item::InstantItemOdds> instantItemOddsBreakableBlock;
  lang::Option<item::InstantItemOdds> instantItemOddsBreakableDecoration;
  std::vector<boss::BossSourceKind> bosses;
};

}  // namespace vavuzav::common::data::battle::zone
