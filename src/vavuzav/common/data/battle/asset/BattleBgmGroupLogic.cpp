/*
 * Works out which music paths a floor uses and picks the one to play. The constructor turns the
 * optional group row into three path lists and a flag. Booking and playback then read those lists
 * without changing them, so both draw on the same paths. An empty list stands for music the floor
 * does not have.
 */
#include "vavuzav/common/data/battle/asset/BattleBgmGroupLogic.hpp"

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"

namespace vavuzav::common::data::battle::asset {

namespace {
std::vector<std::string> listOf(const lang::Option<std::vector<std::string>>& column) {
  return column.isSome() ? column.get() : std::vector<std::string>{};
}
}  // namespace

BattleBgmGroupLogic::BattleBgmGroupLogic(const lang::Option<BattleBgmGroupValues>& values) {
  // Leaves the three lists empty and the flag false, which makes booking add nothing and every
  // lookup return None.
  if (values.isNone()) return;
  const BattleBgmGroupKind& kind = values.get().kind;
  if (const auto* g = kind.getIf<BattleBgmGroupKind::NormalAndTsunagi>()) {
    normalBgmIds = {g->value.path_prefix + "_normal"};
    tsunagiBgmIds = {g->value.path_prefix + "_tsunagi"};
  } else if (const auto* b = kind.getIf<BattleBgmGroupKind::NormalAndBoss>()) {
    normalBgmIds = {b->value.path_prefix + "_normal"};
    tsunagiBgmIds = {b->value.path_prefix + "_tsunagi"};
    bossBgmIds = {b->value.path_prefix + "_boss"};
  } else {
    // Both custom kinds carry the same column struct, so they share the code below and differ only
    // in the flag. Any kind not matched earlier and not Custom is read as CustomGeneralTsunagi.
    const BattleBgmCustomPaths& paths = kind.is<BattleBgmGroupKind::Custom>()
                                            ? kind.as<BattleBgmGroupKind::Custom>().value
                                            : kind.as<BattleBgmGroupKind::CustomGeneralTsunagi>().value;
    normalBgmIds = listOf(paths.normal_path);
    tsunagiBgmIds = listOf(paths.tsunagi_path);
    bossBgmIds = listOf(paths.boss_path);
    useGeneralTsunagi = kind.is<BattleBgmGroupKind::CustomGeneralTsunagi>();
  }
}

void BattleBgmGroupLogic::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  for (const auto* list : {&normalBgmIds, &tsunagiBgmIds, &bossBgmIds}) {
    for (const std::string& path : *list) builder.addBgm(path);
  }
}

lang::Option<std::string> BattleBgmGroupLogic::resolveBgm(const ::vavuzav::scene::battle::battle::sound::BattleBgmKind& kind,
                                                          ::vavuzav::scene::battle::battle::sound::BattleBgmPhase phase) const {
  using Kind = ::vavuzav::scene::battle::battle::sound::BattleBgmKind;
  if (const auto* battle = kind.getIf<Kind::Battle>()) {
    // A boss battle without boss paths falls back to the normal list: with NormalAndTsunagi and
    // prefix "x" it plays "x_normal".
    return getBgm(!bossBgmIds.empty() && battle->value ? bossBgmIds : normalBgmIds, phase);
  }
  // No fallback here: an empty tsunagi list gives None, even when useGeneralTsunagi is set.
  if (kind.is<Kind::Tsunagi>()) return getBgm(tsunagiBgmIds, phase);
  if (normalBgmIds.empty()) return lang::None;
  return lang::Some(std::string(kFanfarePath));
}

lang::Option<std::string> BattleBgmGroupLogic::getBgm(const std::vector<std::string>& list,
                                                      ::vavuzav::scene::battle::battle::sound::BattleBgmPhase phase) {
  // Must precede the subtraction below, since size() - 1 on an empty list would wrap to a huge
  // unsigned value.
  if (list.empty()) return lang::None;
  const std::size_t last = list.size() - 1;
  // A negative phase has no entry of its own; it plays the first.
  const std::size_t at = phase.value < 0 ? 0 : static_cast<std::size_t>(phase.value);
  // With two paths, phase 0 plays entry 0, while phases 1 and 5 both play entry 1.
  return lang::Some(list[at < last ? at : last]);
}

}  // namespace vavuzav::common::data::battle::asset
