/*
 * Builds the drawing settings of an instant item from an odds id, together with the source of the
 * item drawn. The odds row gives the interval and the odds and names one item, whose kind selects
 * the source type. An executable source derives levels and attack from the zone level and carries
 * an element; an obtainable one just keeps its row. Both can add the asset paths they need to a
 * builder.
 */
#include "vavuzav/common/data/item/InstantItemOdds.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/scene/battle/battle/LevelConversion.hpp"

namespace vavuzav::common::data::item {

using battle::enemy::GeneralEnemySourceHelper;

// The item and level rows are copied into members, so later reads do not go back to the tables.
// The level row must be read before the curve, because it names the curve's id.
ExecutableInstantItemSource::ExecutableInstantItemSource(
    const std::string& id, lang::Int zoneLevel, general::ElementKind element,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), zoneLevel(zoneLevel), element(element), logicAssets(std::move(assets)) {
  const auto items = logicAssets->getMasterTable<ExecutableInstantItemTable>();
  values = *items->get_data().get(id);
  const auto levelRows = logicAssets->getMasterTable<ExecutableInstantItemLevelTable>();
  levels = *levelRows->get_data().get(id);
  // clv is the zone level unchanged, while slv passes it through LevelConversion first and then
  // through skillLevel.
  clv = zoneLevel;
  slv = battle::enemy::EnemyStrength::skillLevel(::vavuzav::scene::battle::battle::LevelConversion::fromELv(zoneLevel));
  const auto curves = logicAssets->getMasterTable<ExecutableInstantItemAtkCurveTable>();
  const auto& curve = curves->get_data().get(levels.atk_basic_curve_id);
  const double m = GeneralEnemySourceHelper::lerpCurve(
      *curve, zoneLevel, [](const auto& row) { return row->atk_multiplier; }, kCurveName);
  // Rounded down once, on the whole product: 15 x 1.5 x 1.25 = 28.125 gives 28, whereas flooring
  // after the first step would give 27.
  attackPoint = math::MathFixed::floor(levels.atk_basic_value * m * levels.atk_correction_value);
}

void ExecutableInstantItemSource::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addAnimationLayout(values.animation_path);
  // The element number is appended after a colon, so a program path "a/b" with element 3 is
  // requested as "a/b:3", and each element makes its own entry.
  builder.addActionDsl(values.program_path + ":" + lang::intToText(element.value));
}

// The zone level is accepted but not used: an obtainable item is the same at every zone level.
ObtainableInstantItemSource::ObtainableInstantItemSource(const std::string& id, lang::Int,
                                                         const master::runtime::ILogicAssetContainer& logicAssets) {
  const auto items = logicAssets.getMasterTable<ObtainableInstantItemTable>();
  values = *items->get_data().get(id);
}

void ObtainableInstantItemSource::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addAnimationLayout(values.animation_path.value);
}

InstantItemOdds::InstantItemOdds(const std::string& oddsId, lang::Int zoneLevel, general::ElementKind element,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  const auto odds = logicAssets->getMasterTable<InstantItemOddsTable>();
  const auto& row = *odds->get_data().get(oddsId);
  drawingInterval = row.drawing_interval;
  oddsDropOrNot = row.odds_drop_or_not;
  // Everything that is not Executable is read as Obtainable, so a further kind would need its own
  // branch here. The executable source receives the shared container because it keeps it; the
  // obtainable one only borrows it while being built.
  if (const auto* e = row.item.kind.getIf<InstantItemKind::Executable>()) {
    item = InstantItem::Executable{
        std::make_shared<const ExecutableInstantItemSource>(e->value, zoneLevel, element, logicAssets)};
  } else {
    item = InstantItem::Obtainable{std::make_shared<const ObtainableInstantItemSource>(
        row.item.kind.as<InstantItemKind::Obtainable>().value, zoneLevel, *logicAssets)};
  }
}

}  // namespace vavuzav::common::data::item
