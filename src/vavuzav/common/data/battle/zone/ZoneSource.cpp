/*
 * Builds every enemy, item odds and boss of a zone from its master values at construction, then
 * books the assets they need on request. The constructor first stores its arguments, because the
 * helpers that build emitters and bosses read level, element, corrections and assets from the
 * members. Bosses end up in a compact list whose first entry also names the boss group. Bad boss
 * slots are refused during construction, while a missing dash panel directory is noticed only when
 * the panels are asked for.
 */
#include "vavuzav/common/data/battle/zone/ZoneSource.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionKind.hpp"
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::battle::zone {

using boss::BossKind;
using boss::BossSourceKind;

// The list holds addresses of the fields, so no string is copied. A layout added to the struct has
// to be added here too, or it is never booked.
void DashPanelAnimations::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  for (const auto* path :
       {&fixed000, &fixed045, &fixed090, &fixed135, &fixed180, &fixed225, &fixed270, &fixed315, &smart}) {
    builder.addAnimationLayout(*path);
  }
}

ZoneSource::ZoneSource(lang::Int zoneIndex, ZoneSourceValues sourceValues, ZoneHpCorrections hpCorrections,
                       lang::Int enemyLevel, lang::Int initialFeverGaugeLimit, general::ElementKind questsElement,
                       bool singlePlayerBossBattle,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : zoneIndex(zoneIndex),
      sourceValues(std::move(sourceValues)),
      hpCorrections(hpCorrections),
      enemyLevel(enemyLevel),
      initialFeverGaugeLimit(initialFeverGaugeLimit),
      questsElement(questsElement),
      singlePlayerBossBattle(singlePlayerBossBattle),
      logicAssets(std::move(logicAssets)) {
  // The parameter sourceValues has been moved from, so the member is named explicitly. The slot
  // pointers below point into it as well.
  const ZoneValues& v = this->sourceValues.values;
  const lang::Option<ZakoEmitterSlot>* slots[10] = {&v.zako01, &v.zako02, &v.zako03, &v.zako04, &v.zako05,
                                                    &v.zako06, &v.zako07, &v.zako08, &v.zako09, &v.zako10};
  // An empty slot stays None at its own index, so index 0 stands for zako01 and index 9 for
  // zako10. The slot list must stay as long as zakoEmitters.
  for (std::size_t i = 0; i < zakoEmitters.size(); ++i) zakoEmitters[i] = createZakoEmitterSource(*slots[i]);
  // Parameters shadow the members here, and the logicAssets parameter is null after the move;
  // this-> selects the member that holds the container.
  const auto odds = [&](const lang::Option<std::string>& id) -> lang::Option<item::InstantItemOdds> {
    if (id.isNone()) return lang::None;
    return lang::Some(item::InstantItemOdds(id.get(), this->enemyLevel, this->questsElement, this->logicAssets));
  };
  instantItemOddsZakoAndFunnel = odds(v.instant_item_odds_zako_and_funnel);
  instantItemOddsBreakableBlock = odds(v.instant_item_odds_breakable_block);
  instantItemOddsBreakableDecoration = odds(v.instant_item_odds_breakable_decoration);
  // Unlike the emitters, bosses are packed: with boss1 empty and boss2 filled, bosses[0] is the
  // one from boss2. Positions in the list are therefore not slot numbers.
  for (const auto* slot : {&v.boss1, &v.boss2, &v.boss3}) {
    auto built = resolveBossSource(*slot);
    if (built.isSome()) bosses.push_back(std::move(built.get()));
  }
}

// Each filled slot gets its own ZakoSource, even when two slots name the same id, since the slots
// may differ in interval.
lang::Option<ZakoEmitterSource> ZoneSource::createZakoEmitterSource(const lang::Option<ZakoEmitterSlot>& slot) const {
  if (slot.isNone()) return lang::None;
  auto zako = std::make_shared<const zako::ZakoSource>(slot.get().id, enemyLevel, questsElement, singlePlayerBossBattle,
                                                       hpCorrections.battle_hp_correction_value_zako, logicAssets);
  return lang::Some(ZakoEmitterSource(slot.get().interval, std::move(zako)));
}

lang::Option<BossSourceKind> ZoneSource::resolveBossSource(const lang::Option<BossKind>& slot) const {
  if (slot.isNone()) return lang::None;
  const double self = hpCorrections.battle_hp_correction_value_boss;
  const double funnel = hpCorrections.battle_hp_correction_value_funnel;
  // The tag is a null pointer that is never dereferenced; it only tells the lambda which source
  // type S to build. The result is wrapped in the alternative for that type, so all kinds share
  // one return type.
  const auto build = [&](const auto& id, auto* tag) -> BossSourceKind {
    using S = std::remove_pointer_t<decltype(tag)>;
    return boss::BossSourceKind_::Of<S>{
        std::make_shared<const S>(id, enemyLevel, questsElement, singlePlayerBossBattle, self, funnel, logicAssets)};
  };
  const BossKind& kind = slot.get();
  // The case numbers are positions in BossKind and must follow its order, as each case reads the
  // alternative it expects. Reordering BossKind means renumbering these cases.
  switch (kind.index()) {
    case 0:
      return lang::Some(build(kind.as<BossKind::GeneralBoss>().value, static_cast<boss::GeneralBossSource*>(nullptr)));
    case 1:
      return lang::Some(build(kind.as<BossKind::Kraken>().value, static_cast<boss::KrakenSource*>(nullptr)));
    case 2:
      return lang::Some(build(kind.as<BossKind::Orochi>().value, static_cast<boss::OrochiSource*>(nullptr)));
    case 3:
      return lang::Some(build(kind.as<BossKind::Conductor>().value, static_cast<boss::ConductorSource*>(nullptr)));
    case 4:
      return lang::Some(
          build(kind.as<BossKind::TouyakirenCeo>().value, static_cast<boss::TouyakirenCeoSource*>(nullptr)));
    case 5:
      return lang::Some(build(kind.as<BossKind::WaterSphere>().value, static_cast<boss::WaterSphereSource*>(nullptr)));
    case 6:
      throw lang::TextError(std::string(kWaterSphereCrystalError));
    // Takes every index above 6, so a kind added to BossKind would end up here until it gets a
    // case of its own.
    default:
      throw lang::TextError(std::string(kWaterSphereMicronucleusError));
  }
}

std::string ZoneSource::resolveBossGroupName(const enemy::BossElementKind& element) const {
  return enemy::BossElementKindTools::getHumanReadableName(element, questsElement);
}

// The first entry belongs to the first filled slot, not necessarily boss1, and its element is
// resolved against the quest's element.
lang::Option<std::string> ZoneSource::get_bossGroupName() const {
  if (bosses.empty()) return lang::None;
  return lang::Some(resolveBossGroupName(bosses.front().element()));
}

DashPanelAnimations ZoneSource::get_dashPanelAnimations() const {
  const auto& dir = sourceValues.values.dash_panel_directory;
  if (dir.isNone()) throw ::vavuzav::error::ClientError(0, "INTERNAL ERROR @ " + std::string(kNoDashPanelError));
  return DashPanelAnimations(dir.get());
}

// Works from what the constructor built, plus the layout paths in the row. Emitters and odds that
// are None are skipped.
void ZoneSource::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  for (const auto& emitter : zakoEmitters) {
    if (emitter.isSome()) emitter.get().resolvePathCollection(builder);
  }
  for (const auto* odds :
       {&instantItemOddsZakoAndFunnel, &instantItemOddsBreakableBlock, &instantItemOddsBreakableDecoration}) {
    if (odds->isSome()) odds->get().resolvePathCollection(builder);
  }
  builder.addAnimationLayout(sourceValues.values.outhole_animation_path);
  const auto groupName = get_bossGroupName();
  // A zone without bosses has no group name, so no name texture is requested.
  if (groupName.isSome()) {
    builder.addDynamicTexture(vavuzav::asset::view::BattleDynamicTextureKind::BossGroupName{groupName.get()}, *logicAssets);
  }
  for (const auto& b : bosses) b.resolvePathCollection(builder);
  // Called without a check, so booking a zone requires a dash panel directory. Without one this
  // throws after the assets above were already added to the builder. The rotation panel is
  // optional by contrast.
  get_dashPanelAnimations().resolvePathCollection(builder);
  if (sourceValues.values.rotation_panel_animation.isSome()) {
    builder.addAnimationLayout(sourceValues.values.rotation_panel_animation.get());
  }
  // The zone's actions in list order: a Scenario action's scenario books
  // its own assets (its command table came with the leading phase). The
  // other actions book theirs in the leading phase.
  for (const auto& row : sourceValues.actions) {
    // getIf gives null for an action of another kind, which skips the row.
    if (const auto* scenario = row.action.getIf<ZoneActionKind::Scenario>()) {
      // Pairs the command table's type name with the action's scenario path, forming the one-entry
      // path from which the scenario source is loaded. That source is needed only for this booking
      // and is dropped after each row.
      const ::vavuzav::master::runtime::scenario::MasterScenarioPath path{{{::vavuzav::registry::ClassRef(
          std::string(::vavuzav::common::data::story::ScenarioCommandTable::kTypeName)), scenario->value.scenario_path}}};
      const ::vavuzav::common::data::quest::story::ScenarioCommandSource source(path, logicAssets);
      source.resolvePathCollection(builder);
    }
  }
}

}  // namespace vavuzav::common::data::battle::zone
