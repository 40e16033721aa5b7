/*
 * Builds a breakable block as an enemy from three master tables. The public constructor reads the
 * rows first and hands them to the private one, because the enemy base needs their contents before
 * any member of this class exists. The private constructor then moves the rows into the members
 * and registers units and shot markers from them.
 */
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockSource.hpp"

#include <utility>

#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"

namespace vavuzav::common::data::battle::yakumono::breakableBlock {

// The block id finds both the block row and the level row, which are copied out and so must exist.
// The states are found through the block row's routine_id, so that row has to be read first; their
// pointer is shared, not copied.
BreakableBlockSource::Rows BreakableBlockSource::readRows(const std::string& blockId,
                                                          const master::runtime::ILogicAssetContainer& assets) {
  Rows rows;
  const auto blocks = assets.getMasterTable<BreakableBlockTable>();
  rows.values = *blocks->get_data().get(blockId);
  const auto states = assets.getMasterTable<BreakableBlockStateTable>();
  rows.routine = states->get_data().get(rows.values.routine_id);
  const auto levels = assets.getMasterTable<BreakableBlockLevelTable>();
  rows.levels = *levels->get_data().get(blockId);
  return rows;
}

// logicAssets is passed on as a copy: the same argument list dereferences it for readRows, and
// with a move the pointer could be emptied before that happens.
BreakableBlockSource::BreakableBlockSource(const std::string& blockId, YakumonoAvailableTime availableTime,
                                           lang::Int level, bool singlePlayBossBattle,
                                           general::ElementKind questElement,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : BreakableBlockSource(readRows(blockId, *logicAssets), blockId, std::move(availableTime), level,
                           singlePlayBossBattle, questElement, logicAssets) {}

// The base is initialised before the members, so it can still read rows.values and rows.levels,
// which are moved away only afterwards.
BreakableBlockSource::BreakableBlockSource(Rows rows, const std::string& blockId, YakumonoAvailableTime availableTime,
                                           lang::Int level, bool singlePlayBossBattle,
                                           general::ElementKind questElement,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : EnemySourceBase(
          enemy::ConstructorParameter::Zako{
              {enemy::EnemyMasterId::Zako{blockId}, level, rows.levels, questElement,
               singlePlayBossBattle ? 0.55 : 1.0, singlePlayBossBattle ? 0.5 : 1.0, 1.0},
              enemy::EnemyValues{rows.values.element, rows.values.race, rows.values.gender,
                                 rows.values.marker_timeline_path, rows.values.shadow_animation_path}},
          std::move(logicAssets)),
      values(std::move(rows.values)),
      levels(std::move(rows.levels)),
      availableTime(std::move(availableTime)) {
  routine_.routine = std::move(rows.routine);
  // An empty set of variables, so the routine has an object to point to.
  routine_.variables = std::make_shared<const enemy::GeneralEnemyRoutine::Variables>();
  for (const char* body : {"enemy_body1", "enemy_body2", "enemy_body3"}) setUnit(body, false, {});
  // Points into the member, as rows.values has been moved from by now.
  const std::vector<std::string>* shots[] = {&values.enemy_action101, &values.enemy_action102, &values.enemy_action103,
                                             &values.enemy_action104, &values.enemy_action105, &values.enemy_action106,
                                             &values.enemy_action107, &values.enemy_action108, &values.enemy_action109,
                                             &values.enemy_action110};
  // Marker numbers start at 1: index 0, enemy_action101, becomes "normal_shot1" and index 9
  // becomes "normal_shot10".
  for (std::size_t i = 0; i < std::size(shots); ++i) setActionMarker("normal_shot" + std::to_string(i + 1), *shots[i]);
}

// The header's start state and the initial states of subroutines 2 to 4 come from here too, so a
// change affects them all.
std::string BreakableBlockSource::getInitialStateId() const {
  return availableTime.is<YakumonoAvailableTime::OnlyFeverMode>() ? "deactivate" : "activate";
}

}  // namespace vavuzav::common::data::battle::yakumono::breakableBlock
