#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"

#include <cstddef>
#include <cstdint>

#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::gacha {

namespace {

template <class Table>
master::runtime::MasterAssetPath pathOf(const std::string& stringId) {
  return master::runtime::MasterAssetPath{
      {registry::ClassRef(std::string(Table::kTypeName)), std::string(GachaOddsTools::kPathPrefix) + stringId}};
}

// Cut, never rounded: the floor of p x scale (with the tolerance that keeps
// 0.29 from showing as 0.28) over scale, written with `digits` decimals.
// Not a finite number: 0. The cut is an integer count of the last decimal,
// so it is written as digits directly (the same text as the fixed-point
// form of cut / scale, without its exact expansion: an odds screen writes
// hundreds of these).
std::string cutText(double percent, std::int64_t scale, std::size_t digits) {
  const std::int64_t cut = math::tolerantFloor(percent * static_cast<double>(scale));
  const std::int64_t magnitude = cut < 0 ? -cut : cut;
  std::string frac = std::to_string(magnitude % scale);
  frac.insert(0, digits - frac.size(), '0');
  return (cut < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + frac;
}

}  // namespace

master::runtime::MasterAssetPath GachaOddsTools::getRarityOddsPath(const std::string& stringId) {
  return pathOf<GachaRarityOddsTable>(stringId);
}
master::runtime::MasterAssetPath GachaOddsTools::getCharacterOddsPath(const std::string& stringId) {
  return pathOf<GachaOddsTable>(stringId);
}
master::runtime::MasterAssetPath GachaOddsTools::getEquipmentOddsPath(const std::string& stringId) {
  return pathOf<EquipmentGachaOddsTable>(stringId);
}

std::string GachaOddsTools::formatOddsByRarity(double percent) { return cutText(percent, 100, 2); }
std::string GachaOddsTools::formatOdds(double percent) { return cutText(percent, 1000, 3); }

}  // namespace vavuzav::common::data::gacha
