#pragma once
// One zone's master data as the battle quest hands it over: the zone row,
// the quest's enemy level and recommended element, and the zone's action
// rows in table order; and the listing of what the zone's battle must load
// before it starts, into the asset group's builder:
//
//   the programs of its small enemies (slots 1 to 10), of the executable
//   items its three odds columns drop, and of its bosses (slots 1 to 3),
//   as program keys "path:element" in that order; then what its scripted
//   actions need (replay and ball logs, tutorial animations, a scenario's
//   command table).
//
// An enemy's programs are the lists of its row at the first level key not
// below the enemy level, column by column, under the enemy's element (its
// fixed element, or the one an inheriting enemy takes against the
// recommended element); an item's program takes the recommended element
// itself. The builder keeps each key once, at its first place. A failure
// (a missing row, a level above every key, a table not loaded, a boss slot
// holding a water sphere's crystal or micronucleus) ends the listing and
// leaves what was listed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionValues.hpp"
#include "vavuzav/common/data/battle/zone/ZoneValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::battle::zone {

struct ZoneSourceValues {
  using Builder = vavuzav::asset::logic::IAssetPathCollectionBuilder;
  using Assets = master::runtime::ILogicAssetContainer;
  static constexpr std::string_view kWaterSphereCrystalError = "0f28dd98-482c-4559-aecc-c1a4607b398c";
  static constexpr std::string_view kWaterSphereMicronucleusError = "ea3eec48-937c-44db-9c58-d72deddb43cd";

  ZoneValues values;
  lang::Int enemyLevel = 0;
  general::ElementKind recommendedElement;
  std::vector<ZoneActionValues> actions;

  // The master entry of a Scenario action's command table.
  static vavuzav::asset::logic::MasterGroupAssetPath scenarioTable(const ZoneScenarioAction& scenario);

  // The zone walk: small enemies, item odds, bosses, scripted actions.
  void leadingResolvePathCollection(Builder& builder, const Assets& logicAssets) const;

  void resolveZakosAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  void resolveFunnelsAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  void resolveGeneralBosssAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  void resolveKrakensAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  // The Orochi's own lists, then each head as a general boss of its own element.
  void resolveOrochisAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  void resolveConductorsAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  void resolveTouyakirenCeosAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  // The sphere's phase 1 and 2 lists, its four micronucleus rows, its phase
  // 4 lists, all under the sphere's element.
  void resolveWaterSpheresAction(const std::string& id, Builder& builder, const Assets& logicAssets) const;
  // The program of an odds row's executable item; nothing for an obtainable one.
  void resolveInstantItemAction(const std::string& oddsId, Builder& builder, const Assets& logicAssets) const;
};

// The quest row's three hit-point corrections, the only columns a zone reads of it.
struct ZoneHpCorrections {
  double battle_hp_correction_value_zako = 1;
  double battle_hp_correction_value_boss = 1;
  double battle_hp_correction_value_funnel = 1;
};

}  // namespace vavuzav::common::data::battle::zone
