/*
 * Declares the master tables of the special bosses and one class template that turns a table into
 * a boss source. Constructing a source fetches its table from the logic assets, looks up the boss
 * id, then the level, and stores the row found. The aliases at the end only choose the table and
 * row type, so the bosses share all behaviour. The micronucleus table stands apart: it has a
 * single key and no source here.
 */
#pragma once
// The sources of the special bosses (Kraken, Orochi, Conductor,
// TouyakirenCeo, WaterSphere) as far as a zone needs them: built from the
// same seven values as a general boss, `values` is the kind's row at the
// enemy level (its table keyed by boss id, then level), whose `element`
// names the zone's boss group. Their routines, parts and strength rules
// belong to the battle runtime; until it exists they list no assets.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/boss/ConductorValues.hpp"
#include "vavuzav/common/data/battle/boss/KrakenValues.hpp"
#include "vavuzav/common/data/battle/boss/OrochiValues.hpp"
#include "vavuzav/common/data/battle/boss/TouyakirenCeoValues.hpp"
#include "vavuzav/common/data/battle/boss/WaterSphereMicronucleusValues.hpp"
#include "vavuzav/common/data/battle/boss/WaterSphereValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::asset::logic {
// A forward declaration is enough, because resolvePathCollection takes the builder by reference
// and never touches it.
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::boss {

// The key types are listed from the outside in: the boss id first, then the level.
// SpecialBossSource looks rows up in that order, so a table used with it must keep this shape.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", KrakenTable, KrakenValues, "/battle/boss/kraken", std::string,
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", OrochiTable, OrochiValues, "/battle/boss/orochi", std::string,
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", ConductorTable, ConductorValues, "/battle/boss/conductor",
                      std::string, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", TouyakirenCeoTable, TouyakirenCeoValues,
                      "/battle/boss/touyakiren_ceo", std::string, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", WaterSphereTable, WaterSphereValues,
                      "/battle/boss/water_sphere", std::string, lang::Int);
// micronucleus id -> its one row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", WaterSphereMicronucleusTable, WaterSphereMicronucleusValues,
                      "/battle/boss/water_sphere_micronucleus", std::string);

// Table and Values have to belong together, as the row read from Table is assigned to a Values.
// Values must also be default constructible, because the member exists before the constructor's
// body fills it.
template <class Table, class Values>
class SpecialBossSource final {
 public:
  // The two HP corrections, the quest element and the single play flag are only stored; none of
  // them alters the row in `values`.
  SpecialBossSource(const std::string& bossId, lang::Int level, general::ElementKind questElement,
                    bool singlePlayBossBattle, double bossHpCorrection, double funnelHpCorrection,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : bossId(bossId),
        level(level),
        questsElement(questElement),
        singlePlayBossBattle(singlePlayBossBattle),
        hpCorrectionValueSelf(bossHpCorrection),
        hpCorrectionValueDescendant(funnelHpCorrection),
        logicAssets(std::move(logicAssets)) {
    // The parameter of the same name was moved from in the initializer list and is null by now, so
    // `this->` is needed to reach the member.
    const auto table = this->logicAssets->template getMasterTable<Table>();
    // The boss id must be a key of the table, since the result is dereferenced at once. The level
    // need not match exactly: with rows at 10 and 20, level 15 reads the row at 20. The row is
    // assigned into the member, so the source does not depend on the local table pointer
    // afterwards.
    values = *enemy::GeneralEnemySourceHelper::getSurjectivity(*table->get_data().get(bossId), level);
  }

  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder&) const {}

  std::string bossId;
  lang::Int level;
  general::ElementKind questsElement;
  bool singlePlayBossBattle;
  double hpCorrectionValueSelf;
  double hpCorrectionValueDescendant;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  Values values;
};

using KrakenSource = SpecialBossSource<KrakenTable, KrakenValues>;
using OrochiSource = SpecialBossSource<OrochiTable, OrochiValues>;
using ConductorSource = SpecialBossSource<ConductorTable, ConductorValues>;
using TouyakirenCeoSource = SpecialBossSource<TouyakirenCeoTable, TouyakirenCeoValues>;
using WaterSphereSource = SpecialBossSource<WaterSphereTable, WaterSphereValues>;

}  // namespace vavuzav::common::data::battle::boss

// Counterparts of the instantiations in the source file, placed outside the namespace and
// therefore fully qualified. The list must name the same row types as that file.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::KrakenValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::OrochiValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::ConductorValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::TouyakirenCeoValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::WaterSphereValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::WaterSphereMicronucleusValues);
