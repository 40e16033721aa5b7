#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"

#include <cmath>

#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/FormatTools.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::gacha {

namespace {

template <class Table>
master::runtime::MasterAssetPath pathOf(const std::string& stringId) {
  return master::runtime::MasterAssetPath{
      {registry::ClassRef(std::string(Table::kTypeName)), std::string(GachaOddsTools::kPathPrefix) + stringId}};
}

// Cut, never rounded: the floor of p x scale (with the tolerance that keeps
// 0.29 from showing as 0.28) over scale. Not a finite number: 0.
std::string cutText(double percent, double scale, lang::Int digits) {
  const lang::Int cut = math::tolerantFloor(percent * scale);
  return tools::FormatTools::toFormatedString(static_cast<double>(cut) / scale, digits, false);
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
