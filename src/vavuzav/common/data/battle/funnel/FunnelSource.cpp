/*
 * Builds the enemy source of a funnel from master rows. The constructor that takes an id gathers
 * the rows first and delegates to the one that takes them; that one feeds the base, keeps the rows
 * as members, and then registers units, cut-in markers and action markers from them. The rows must
 * come first because the base is constructed before any member exists.
 */
#include "vavuzav/common/data/battle/funnel/FunnelSource.hpp"

#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"

namespace vavuzav::common::data::battle::funnel {

using enemy::ConstructorParameter;
using enemy::GeneralEnemySourceHelper;

// The general row is a step lookup: with keys 10 and 20, level 11 reads row 20, and a level above
// the last key throws. That row must be read before the states, which are found by its routine_id
// rather than by the funnel id. Values and levels are copied out of the tables, while the routine
// shares the table's own state map.
FunnelSource::Rows FunnelSource::readRows(const std::string& funnelId, lang::Int level,
                                          const master::runtime::ILogicAssetContainer& assets) {
  Rows rows;
  const auto funnels = assets.getMasterTable<GeneralFunnelTable>();
  rows.values = *GeneralEnemySourceHelper::getSurjectivity(*funnels->get_data().get(funnelId), level);
  const auto levels = assets.getMasterTable<FunnelLevelTable>();
  rows.levels = *levels->get_data().get(funnelId);
  const auto states = assets.getMasterTable<GeneralFunnelStateTable>();
  rows.routine.routine = states->get_data().get(rows.values.routine_id);
  const auto variables = assets.getMasterTable<GeneralFunnelVariableTable>();
  rows.routine.variables = enemy::GeneralEnemyRoutine::variablesAt(variables->get_data(), funnelId, level);
  return rows;
}

// logicAssets must not be null, as it is dereferenced here. It is passed on by copy: argument
// order is unspecified, so a move could empty it before readRows uses it.
FunnelSource::FunnelSource(const std::string& funnelId, lang::Int level, general::ElementKind questElement,
                           bool singlePlayBossBattle, double hpCorrection,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : FunnelSource(readRows(funnelId, level, *logicAssets), funnelId, level, questElement, singlePlayBossBattle,
                   hpCorrection, logicAssets) {}

FunnelSource::FunnelSource(Rows rows, const std::string& funnelId, lang::Int level, general::ElementKind questElement,
                           bool singlePlayBossBattle, double hpCorrection,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : EnemySourceBase(
          ConstructorParameter::Funnel{{enemy::EnemyMasterId::Funnel{FunnelKind::Funnel{funnelId}}, level, rows.levels,
                                        questElement, singlePlayBossBattle ? 0.55 : 1.0, 1.0, hpCorrection},
                                       rows.values},
          std::move(logicAssets)),
      values(std::move(rows.values)),
      levels(std::move(rows.levels)),
      routine_(std::move(rows.routine)) {
  // Stays default-constructed when the row names no marker set; the three units are still
  // registered below.
  enemy::BossWeakPointMarkerSetValues markers;
  if (values.marker_set.isSome()) {
    // Reads the base's member through this->, because the parameter of the same name has already
    // been moved from.
    const auto markerSets = this->logicAssets->getMasterTable<boss::BossWeakPointMarkerSetTable>();
    markers = *markerSets->get_data().get(values.marker_set.get());
  }
  const auto weakPoints = [](const std::vector<std::string>& names) {
    std::vector<enemy::WeakPointSource> out;
    for (const auto& n : names) out.push_back(enemy::WeakPointSource{n, false});
    return out;
  };
  setUnit("enemy_body1", false, weakPoints(markers.markers1));
  setUnit("enemy_body2", false, weakPoints(markers.markers2));
  setUnit("enemy_body3", false, weakPoints(markers.markers3));

  // Points into the member values, not the moved-from rows. Position decides the marker number, so
  // the order must be kept.
  const lang::Option<std::string>* cutins[30] = {
      &values.cutin001, &values.cutin002, &values.cutin003, &values.cutin004, &values.cutin005, &values.cutin006,
      &values.cutin007, &values.cutin008, &values.cutin009, &values.cutin010, &values.cutin011, &values.cutin012,
      &values.cutin013, &values.cutin014, &values.cutin015, &values.cutin016, &values.cutin017, &values.cutin018,
      &values.cutin019, &values.cutin020, &values.cutin021, &values.cutin022, &values.cutin023, &values.cutin024,
      &values.cutin025, &values.cutin026, &values.cutin027, &values.cutin028, &values.cutin029, &values.cutin030};
  // Marker numbers start at 1 without padding: cutin001 goes to "normal_cutin1". Empty slots are
  // handed over too.
  for (int i = 0; i < 30; ++i) setCutinMarker("normal_cutin" + std::to_string(i + 1), *cutins[i]);

  const std::vector<std::string>* shots[10] = {
      &values.enemy_action101, &values.enemy_action102, &values.enemy_action103, &values.enemy_action104,
      &values.enemy_action105, &values.enemy_action106, &values.enemy_action107, &values.enemy_action108,
      &values.enemy_action109, &values.enemy_action110};
  // enemy_action101 becomes "normal_shot1" and enemy_action110 "normal_shot10".
  for (int i = 0; i < 10; ++i) setActionMarker("normal_shot" + std::to_string(i + 1), *shots[i]);
}

}  // namespace vavuzav::common::data::battle::funnel
