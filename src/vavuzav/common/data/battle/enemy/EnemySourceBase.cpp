/*
 * Builds the state common to all enemy sources from a constructor parameter that is a boss, a
 * funnel or another kind. The constructor copies the shared fields, adds what the kind brings, and
 * then derives hit points, attack and toughness from the curve tables at the enemy's level. Later
 * calls to the setters add units, cut-in texts and action programs. resolvePathCollection reports
 * the assets needed, so cut-ins must be set before it runs. Element and fore animation are
 * resolved against the quest's element on each request.
 */
#include "vavuzav/common/data/battle/enemy/EnemySourceBase.hpp"

#include <algorithm>
#include <limits>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyKindId.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"

namespace vavuzav::common::data::battle::enemy {

namespace {

using H = GeneralEnemySourceHelper;

// A table as the container holds it; its data lives as long as the table.
template <class T>
std::shared_ptr<T> tableOf(const master::runtime::ILogicAssetContainer& assets) {
  return assets.getMasterTable<T>();
}

// Follows the enemy's HP curve kind. A hit curve multiplies out from three tables read at the same
// level; a fixed curve needs one table and leaves the party out. Both apply the enemy's own
// correction and the battle scaling.
lang::Int hitPoints(const master::runtime::ILogicAssetContainer& assets, const EnemyLevelValues& levels,
                    lang::Int level, double self, double scaling) {
  if (const auto* hit = levels.hp_curve.getIf<EnemyHpCurveKind::Hit>()) {
    // The table pointers are kept in locals because the references taken next point into the
    // tables' data and must not outlast them.
    const auto partyTable = tableOf<PartyAtkCurveTable>(assets);
    const auto& party = partyTable->get_data();
    const auto basicTable = tableOf<HitHpBasicCurveTable>(assets);
    const auto& basic = basicTable->get_data().get(hit->basicCurveId);
    const auto correctionTable = tableOf<HitHpCorrectionCurveTable>(assets);
    const auto& correction = correctionTable->get_data().get(hit->correctionCurveId);
    // Enemy HP is measured against the party's attack, just as attack below is measured against
    // the party's HP.
    const double p = H::getSurjectivity(party, level)->party_atk_multiplier;
    const double b = H::getSurjectivity(*basic, level)->hp_multiplier;
    const double c = H::getSurjectivity(*correction, level)->hp_correction_value;
    return EnemyStrength::hitHp(p, b, hit->firstFactor, hit->secondFactor, c, self, scaling);
  }
  // Anything that is not Hit is taken as Fix, so a further curve kind would need its own branch
  // before this line.
  const auto& fix = levels.hp_curve.as<EnemyHpCurveKind::Fix>();
  const auto basicTable = tableOf<FixHpBasicCurveTable>(assets);
  const auto& basic = basicTable->get_data().get(fix.basicCurveId);
  const double f = H::getSurjectivity(*basic, level)->hp_multiplier;
  return EnemyStrength::fixHp(f, fix.firstFactor, fix.secondFactor, self, scaling);
}

// Takes no battle scaling, unlike hit points and toughness: the result depends only on the level
// row and the three curves.
lang::Int attack(const master::runtime::ILogicAssetContainer& assets, const EnemyLevelValues& levels, lang::Int level) {
  const auto partyTable = tableOf<PartyHpCurveTable>(assets);
  const auto& party = partyTable->get_data();
  const auto basicTable = tableOf<AtkBasicCurveTable>(assets);
  const auto& basic = basicTable->get_data().get(levels.atk_basic_curve_id);
  const auto correctionTable = tableOf<AtkCorrectionCurveTable>(assets);
  const auto& correction = correctionTable->get_data().get(levels.atk_correction_curve_id);
  const double h = H::getSurjectivity(party, level)->party_hp_multiplier;
  const double a = H::getSurjectivity(*basic, level)->atk_multiplier;
  const double k = H::getSurjectivity(*correction, level)->atk_correction_value;
  return EnemyStrength::attack(h, a, k, levels.atk_correction_value, levels.atk_num_hits);
}

// The level row supplies the base value and the curve id, the curve the multiplier for the level,
// and the battle its own scaling.
lang::Int toughness(const master::runtime::ILogicAssetContainer& assets, const EnemyLevelValues& levels,
                    lang::Int level, double scaling) {
  const auto curveTable = tableOf<TpBasicCurveTable>(assets);
  const auto& curve = curveTable->get_data().get(levels.tp_basic_curve_id);
  const double t = H::getSurjectivity(*curve, level)->tp_multiplier;
  return EnemyStrength::toughness(levels.tp_basic_value, t, scaling);
}

}  // namespace

// The descendants' correction starts as NaN and only a boss replaces it. NaN carries through
// arithmetic and is unequal even to itself, so a comparison with == cannot detect it.
EnemySourceBase::EnemySourceBase(const ConstructorParameter& parameter,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : hpCorrectionValueDescendant(std::numeric_limits<double>::quiet_NaN()), logicAssets(std::move(assets)) {
  // One generic visitor serves all kinds, so each of them must offer these fields under the same
  // names.
  parameter.visit([&](const auto& p) {
    id = p.id;
    level = p.level;
    questsElement = p.questsElement;
    hpScalingBossBattle = p.hpScalingBossBattle;
    tpScalingBossBattle = p.tpScalingBossBattle;
    hpCorrectionValueSelf = p.hpCorrectionValueSelf;
    // Narrows the kind's own row to the five values that all kinds share; the rest is picked up by
    // the branches below.
    values_ = EnemyValues{p.values.element, p.values.race, p.values.gender, p.values.marker_timeline_path,
                          p.values.shadow_animation_path};
  });
  if (const auto* boss = parameter.getIf<ConstructorParameter::Boss>()) {
    const auto& v = boss->values;
    hpCorrectionValueDescendant = boss->hpCorrectionValueDescendant;
    humanReadableName = lang::Some(v.human_readable_name);
    numStunStateFrames = v.num_stun_state_frames;
    numWinceStateFrames = v.num_wince_state_frames;
    resistElementResistance = v.resist_element_resistance;
    enhanceDebuffDecreasingRate = v.enhance_debuff_decreasing_rate;
    enhanceToughness = v.enhance_toughness;
    enableColorOffset = v.enable_color_offset;
    extraAnimation = v.extra_character_animation_path;
  } else if (const auto* funnel = parameter.getIf<ConstructorParameter::Funnel>()) {
    const auto& v = funnel->values;
    // A funnel's row may leave the frame counts out, and a missing one counts as 0. A boss's
    // counts are taken as they are.
    numStunStateFrames = v.num_stun_state_frames.getOr(0);
    numWinceStateFrames = v.num_wince_state_frames.getOr(0);
    dieWhenAllWeakPointsAreBroken = v.die_when_all_weak_points_are_broken;
  } else {
    // Enemies that are neither boss nor funnel have no count in their row here and get a fixed 120
    // frames.
    numWinceStateFrames = 120;
  }
  kindId = EnemyKindId::fromMasterId(id);
  clv = level;
  // Derived from clv, so clv has to be set first.
  slv = EnemyStrength::skillLevel(clv);
  // The explicit reference return type avoids copying the level row. The reference points into the
  // constructor's parameter and must not be kept beyond it.
  const EnemyLevelValues& levels = parameter.visit([](const auto& p) -> const EnemyLevelValues& { return p.levels; });
  // Uses the correction and scaling that the visitor above has stored, so the three strengths have
  // to stay after it.
  hp = hitPoints(*logicAssets, levels, level, hpCorrectionValueSelf, hpScalingBossBattle);
  atk = attack(*logicAssets, levels, level);
  tp = toughness(*logicAssets, levels, level, tpScalingBossBattle);
}

// None tells a variable that was never set from one that was set to 0.
lang::Option<lang::Int> EnemySourceBase::getSpecialVariable(const std::string& name) const {
  const auto it = specialVariables.find(name);
  if (it == specialVariables.end()) return lang::None;
  return lang::Some(it->second);
}

// One matching group is enough, and an empty list matches nothing. Group kinds without a branch
// here are passed over.
bool EnemySourceBase::matchCharacterGroup(const std::vector<ability::CharacterGroup>& groups) const {
  for (const auto& group : groups) {
    if (const auto* e = group.getIf<ability::CharacterGroup::Element>()) {
      // Compares the resolved element: on a red quest an inheriting enemy matches a green group,
      // not a red one.
      if (e->element == get_element()) return true;
    } else if (const auto* r = group.getIf<ability::CharacterGroup::Race>()) {
      // An enemy can have several races and any of them will do, whereas gender is a single value.
      if (std::find(values_.race.begin(), values_.race.end(), r->race) != values_.race.end()) return true;
    } else if (const auto* g = group.getIf<ability::CharacterGroup::Gender>()) {
      if (g->gender == values_.gender) return true;
    }
    // An enemy has no speciality and no character tags.
  }
  return false;
}

general::ElementKind EnemySourceBase::get_element() const {
  return EnemyElementKindTools::toOppositeElementKind(values_.element, questsElement);
}

std::string EnemySourceBase::get_foreAnimation() const {
  return EnemyElementKindTools::foreAnimation(values_.element, questsElement);
}

// Fore animation is already resolved for the quest's element, so an inheriting enemy lists one of
// its six paths rather than all of them.
void EnemySourceBase::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  using vavuzav::asset::view::BattleDynamicTextureKind;
  builder.timeline().add(get_markerTimeline());
  builder.addAnimationLayout(get_backAnimation());
  builder.addAnimationLayout(get_foreAnimation());
  if (extraAnimation.isSome()) builder.addAnimationLayout(extraAnimation.get());
  // The name is set for bosses only, so other enemies ask for no name texture.
  if (humanReadableName.isSome()) {
    builder.addDynamicTexture(BattleDynamicTextureKind::BossHumanReadable{humanReadableName.get()}, *logicAssets);
  }
  for (const auto& text : enemyCutins.toArray()) {
    builder.addDynamicTexture(BattleDynamicTextureKind::EnemyAttackCutin{text}, *logicAssets);
  }
}

// Appends rather than replaces, so units keep the order of the calls. The body and weak points are
// moved into the new entry.
void EnemySourceBase::setUnit(std::string body, bool dontApplyDamage, std::vector<WeakPointSource> weakPoints) {
  unitSources.push_back(UnitSource{std::move(body), dontApplyDamage, std::move(weakPoints)});
}

// A marker without text is ignored, which leaves no empty cut-in for resolvePathCollection to
// request a texture for.
void EnemySourceBase::setCutinMarker(const std::string& marker, const lang::Option<std::string>& text) {
  if (text.isSome()) enemyCutins.set(marker, text.get());
}

void EnemySourceBase::setActionMarker(const std::string& marker, const std::vector<std::string>& paths) {
  // An empty list gets no entry at all, so a marker that is present holds at least one program.
  if (paths.empty()) return;
  std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>> programs;
  // Programs are fetched now, in the order of the paths, so the list stored under the marker lines
  // up with them one to one.
  for (const auto& path : paths) programs.push_back(logicAssets->getActionDsl(path));
  enemyActions.set(marker, std::move(programs));
}

}  // namespace vavuzav::common::data::battle::enemy
