/*
 * Turns the master rows of a general boss into a complete enemy source. The public constructor
 * reads the rows first and delegates to the private one, which feeds them to the base class and
 * then keeps them as members. The constructor body registers units, cut-in markers and action
 * markers under generated names. Asset listing later starts from the base's list and adds the
 * shared effects that the row's flags switch on.
 */
#include "vavuzav/common/data/battle/boss/GeneralBossSource.hpp"

#include <array>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"

namespace vavuzav::common::data::battle::boss {

using enemy::ConstructorParameter;
using enemy::EnemyElementKindTools;
using enemy::GeneralEnemySourceHelper;

namespace {

// Indexed by the numeric value of the boss's element, so the order is part of the contract: value
// 0 picks the fire path, value 3 the wind path. There is no bounds check.
constexpr std::array<std::string_view, 6> kExplosions{
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_fire/general_16dots_aura_explosion_fire",
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_water/general_16dots_aura_explosion_water",
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_thunder/general_16dots_aura_explosion_thunder",
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_wind/general_16dots_aura_explosion_wind",
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_light/general_16dots_aura_explosion_light",
    "battle/boss/general_16dots/common/general_16dots_aura_explosion_dark/general_16dots_aura_explosion_dark",
};
constexpr std::array<std::string_view, 3> kDeathEffect{
    "battle/boss/common/big_boss_death/big_boss_death_back",
    "battle/boss/common/big_boss_death/big_boss_death_center",
    "battle/boss/common/big_boss_death/big_boss_death_front",
};

}  // namespace

// Collects everything that depends on the tables before any base or member exists. The boss row
// has to come first, because its routine_id is the key into the state table.
GeneralBossSource::Rows GeneralBossSource::readRows(const std::string& bossId, lang::Int level,
                                                    const master::runtime::ILogicAssetContainer& assets) {
  Rows rows;
  const auto bosses = assets.getMasterTable<GeneralBossTable>();
  // The general boss row is chosen by level through the helper, whereas the level row below is
  // found by boss id alone.
  rows.values = *GeneralEnemySourceHelper::getSurjectivity(*bosses->get_data().get(bossId), level);
  const auto levels = assets.getMasterTable<BossLevelTable>();
  rows.levels = *levels->get_data().get(bossId);
  const auto states = assets.getMasterTable<GeneralBossStateTable>();
  rows.routine.routine = states->get_data().get(rows.values.routine_id);
  const auto variables = assets.getMasterTable<GeneralBossVariableTable>();
  rows.routine.variables = enemy::GeneralEnemyRoutine::variablesAt(variables->get_data(), bossId, level);
  return rows;
}

// Copies the row columns the base class needs into its own value type. Two are derived instead of
// copied: the element is converted from the boss's element kind, and the readable name also
// depends on the quest's element. Being static, it can run while the base's arguments are still
// being built.
enemy::BossEnemyValues GeneralBossSource::enemyValues(const GeneralBossValues& row, general::ElementKind questElement) {
  enemy::BossEnemyValues v;
  v.element = EnemyElementKindTools::fromBossElementKind(row.element);
  v.race = row.race;
  v.gender = row.gender;
  v.marker_timeline_path = row.marker_timeline_path;
  v.shadow_animation_path = row.shadow_animation_path;
  v.num_stun_state_frames = row.num_stun_state_frames;
  v.num_wince_state_frames = row.num_wince_state_frames;
  v.human_readable_name = enemy::BossElementKindTools::getHumanReadableName(row.element, questElement);
  v.resist_element_resistance = row.resist_element_resistance;
  v.enhance_debuff_decreasing_rate = row.enhance_debuff_decreasing_rate;
  v.enhance_toughness = row.enhance_toughness;
  v.enable_color_offset = row.enable_color_offset;
  v.extra_character_animation_path = row.extra_character_animation_path;
  return v;
}

// The container is passed on by copy, not moved: readRows dereferences the same pointer in this
// argument list, and the order in which arguments are evaluated is unspecified.
GeneralBossSource::GeneralBossSource(const std::string& bossId, lang::Int level, general::ElementKind questElement,
                                     bool singlePlayBossBattle, double bossHpCorrection, double funnelHpCorrection,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : GeneralBossSource(readRows(bossId, level, *logicAssets), bossId, level, questElement, singlePlayBossBattle,
                        bossHpCorrection, funnelHpCorrection, logicAssets) {}

// The base is initialised before the members, so it reads rows.levels and rows.values while they
// are still whole; only afterwards are the rows moved into the members. Moving them any earlier
// would give the base emptied rows.
GeneralBossSource::GeneralBossSource(Rows rows, const std::string& bossId, lang::Int level,
                                     general::ElementKind questElement, bool singlePlayBossBattle,
                                     double bossHpCorrection, double funnelHpCorrection,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : EnemySourceBase(ConstructorParameter::Boss{{enemy::EnemyMasterId::Boss{BossKind::GeneralBoss{bossId}}, level,
                                                  rows.levels, questElement, singlePlayBossBattle ? 0.55 : 1.0,
                                                  singlePlayBossBattle ? 0.5 : 1.0, bossHpCorrection},
                                                 enemyValues(rows.values, questElement),
                                                 funnelHpCorrection},
                      std::move(logicAssets)),
      values(std::move(rows.values)),
      levels(std::move(rows.levels)),
      routine_(std::move(rows.routine)) {
  // Needs this-> because the parameter of the same name hides the member and has already been
  // moved into the base.
  const auto markerSets = this->logicAssets->getMasterTable<BossWeakPointMarkerSetTable>();
  const auto& markers = *markerSets->get_data().get(values.marker_set);
  // Makes one weak point per marker name, in the set's order and with its flag false; an empty
  // list gives a unit without weak points.
  const auto weakPoints = [](const std::vector<std::string>& names) {
    std::vector<enemy::WeakPointSource> out;
    for (const auto& n : names) out.push_back(enemy::WeakPointSource{n, false});
    return out;
  };
  setUnit("enemy_body1", values.dont_apply_damage1, weakPoints(markers.markers1));
  setUnit("enemy_body2", values.dont_apply_damage2, weakPoints(markers.markers2));
  setUnit("enemy_body3", values.dont_apply_damage3, weakPoints(markers.markers3));
  // Names run from enemy_body11 to enemy_body29, which is 19 units; numbers 4 to 10 are not
  // registered.
  for (int n = 11; n <= 29; ++n) setUnit("enemy_body" + std::to_string(n), false, {});

  // Pointers into the values member, so this must follow its initialisation. Each row of the array
  // lines up with the group name at the same index below.
  const lang::Option<std::string>* cutins[4][5] = {
      {&values.cutin001, &values.cutin002, &values.cutin003, &values.cutin004, &values.cutin005},
      {&values.cutin101, &values.cutin102, &values.cutin103, &values.cutin104, &values.cutin105},
      {&values.cutin201, &values.cutin202, &values.cutin203, &values.cutin204, &values.cutin205},
      {&values.cutin301, &values.cutin302, &values.cutin303, &values.cutin304, &values.cutin305}};
  const char* const groups[4] = {"normal_cutin", "skill_cutin", "funnel_cutin", "extra_cutin"};
  for (int g = 0; g < 4; ++g) {
    // The column's hundreds digit is the group and its last digit the marker number: g = 1 and i =
    // 2 registers cutin103 as skill_cutin3.
    for (int i = 0; i < 5; ++i) setCutinMarker(groups[g] + std::to_string(i + 1), *cutins[g][i]);
  }

  // Position decides the name here: entry i becomes action i + 1, so the columns must stay in
  // ascending order without gaps.
  const std::vector<std::string>* actions[50] = {
      &values.enemy_action01, &values.enemy_action02, &values.enemy_action03, &values.enemy_action04,
      &values.enemy_action05, &values.enemy_action06, &values.enemy_action07, &values.enemy_action08,
      &values.enemy_action09, &values.enemy_action10, &values.enemy_action11, &values.enemy_action12,
      &values.enemy_action13, &values.enemy_action14, &values.enemy_action15, &values.enemy_action16,
      &values.enemy_action17, &values.enemy_action18, &values.enemy_action19, &values.enemy_action20,
      &values.enemy_action21, &values.enemy_action22, &values.enemy_action23, &values.enemy_action24,
      &values.enemy_action25, &values.enemy_action26, &values.enemy_action27, &values.enemy_action28,
      &values.enemy_action29, &values.enemy_action30, &values.enemy_action31, &values.enemy_action32,
      &values.enemy_action33, &values.enemy_action34, &values.enemy_action35, &values.enemy_action36,
      &values.enemy_action37, &values.enemy_action38, &values.enemy_action39, &values.enemy_action40,
      &values.enemy_action41, &values.enemy_action42, &values.enemy_action43, &values.enemy_action44,
      &values.enemy_action45, &values.enemy_action46, &values.enemy_action47, &values.enemy_action48,
      &values.enemy_action49, &values.enemy_action50};
  for (int i = 0; i < 50; ++i) {
    const std::string n = std::to_string(i + 1);
    // Pads to two digits: i = 8 gives enemy_action09 and i = 9 gives enemy_action10.
    setActionMarker("enemy_action" + std::string(n.size() < 2 ? "0" : "") + n, *actions[i]);
  }
}

// Uses the element the base reports, not the row's own element column, so the value must lie
// within 0 to 5.
std::string GeneralBossSource::getExplosionAnimation() const {
  return std::string(kExplosions[static_cast<std::size_t>(get_element().value)]);
}

void GeneralBossSource::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  EnemySourceBase::resolvePathCollection(builder);
  // The three flags are independent of each other, so a boss may list any combination of these
  // effects on top of the base's assets.
  if (values.displays_aura) {
    builder.addAnimationLayout(getBackAuraAnimation());
    builder.addAnimationLayout(getForeAuraAnimation());
    builder.addAnimationLayout(getExplosionAnimation());
  }
  if (values.displays_piyo) builder.addAnimationLayout(std::string(kStunAnimation));
  if (values.use_generic_death_effect) {
    for (const auto path : kDeathEffect) builder.addAnimationLayout(std::string(path));
  }
}

}  // namespace vavuzav::common::data::battle::boss
