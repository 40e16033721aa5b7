/*
 * Turns a zako id and a level into a complete enemy source. The public constructor first gathers
 * rows from four tables through readRows, then delegates to the private one, which feeds them to
 * the enemy base and afterwards moves them into the members. Units and shot markers are registered
 * last, once base and members both exist.
 */
#include "vavuzav/common/data/battle/zako/ZakoSource.hpp"

#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"

namespace vavuzav::common::data::battle::zako {

using enemy::ConstructorParameter;
using enemy::GeneralEnemySourceHelper;

// Values are looked up by id and level, but the level row by id alone.
ZakoSource::Rows ZakoSource::readRows(const std::string& zakoId, lang::Int level,
                                      const master::runtime::ILogicAssetContainer& assets) {
  Rows rows;
  const auto zakos = assets.getMasterTable<GeneralZakoTable>();
  rows.values = *GeneralEnemySourceHelper::getSurjectivity(*zakos->get_data().get(zakoId), level);
  const auto levels = assets.getMasterTable<ZakoLevelTable>();
  rows.levels = *levels->get_data().get(zakoId);
  const auto states = assets.getMasterTable<GeneralZakoStateTable>();
  // The routine id comes from the values row, so that row must be read first. Variables are keyed
  // by zako id instead, so two zakos sharing a routine can still differ in their variables.
  rows.routine.routine = states->get_data().get(rows.values.routine_id);
  const auto variables = assets.getMasterTable<GeneralZakoVariableTable>();
  rows.routine.variables = enemy::GeneralEnemyRoutine::variablesAt(variables->get_data(), zakoId, level);
  return rows;
}

// The pointer is copied, not moved, into the delegated call: argument evaluation order is
// unspecified, and a move could empty it before readRows dereferences it.
ZakoSource::ZakoSource(const std::string& zakoId, lang::Int level, general::ElementKind questElement,
                       bool singlePlayBossBattle, double hpCorrection,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : ZakoSource(readRows(zakoId, level, *logicAssets), zakoId, level, questElement, singlePlayBossBattle, hpCorrection,
                 logicAssets) {}

// The base is initialised before the members, so it reads rows while they are still intact; only
// then are they moved out.
ZakoSource::ZakoSource(Rows rows, const std::string& zakoId, lang::Int level, general::ElementKind questElement,
                       bool singlePlayBossBattle, double hpCorrection,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : EnemySourceBase(
          ConstructorParameter::Zako{
              {enemy::EnemyMasterId::Zako{zakoId}, level, rows.levels, questElement, singlePlayBossBattle ? 0.55 : 1.0,
               1.0, hpCorrection},
              enemy::EnemyValues{rows.values.element, rows.values.race, rows.values.gender,
                                 rows.values.marker_timeline_path, rows.values.shadow_animation_path}},
          std::move(logicAssets)),
      values(std::move(rows.values)),
      levels(std::move(rows.levels)),
      routine_(std::move(rows.routine)) {
  for (const char* body : {"enemy_body1", "enemy_body2", "enemy_body3"}) setUnit(body, false, {});
  // These pointers must refer to the member values, because rows.values has been moved from by
  // now.
  const std::vector<std::string>* shots[] = {&values.enemy_action101, &values.enemy_action102, &values.enemy_action103,
                                             &values.enemy_action104, &values.enemy_action105, &values.enemy_action106,
                                             &values.enemy_action107, &values.enemy_action108, &values.enemy_action109,
                                             &values.enemy_action110};
  // Index 0 pairs enemy_action101 with "normal_shot1", and index 9 pairs enemy_action110 with
  // "normal_shot10".
  for (std::size_t i = 0; i < std::size(shots); ++i) setActionMarker("normal_shot" + std::to_string(i + 1), *shots[i]);
}

}  // namespace vavuzav::common::data::battle::zako
