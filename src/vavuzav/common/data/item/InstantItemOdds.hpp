#pragma once
// The items that enemies, breakable blocks and breakable decorations drop
// by odds, built for a zone level and an element: an executable item (a
// program run with a fixed attack and skill level) or an obtainable one.
//   executable: slv = floor(min(5, (c + 0.05) * 0.05 + 1)) with c the
//               character level of the zone level; attackPoint =
//               floor(atk_basic_value * m * atk_correction_value), m the
//               attack curve at the zone level (ClientError 14520 outside it)
#include <memory>
#include <string>
#include <string_view>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/item/ExecutableInstantItemLevelValues.hpp"
#include "vavuzav/common/data/item/ExecutableInstantItemValues.hpp"
#include "vavuzav/common/data/item/ObtainableInstantItemSource.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::item {

class ExecutableInstantItemSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.ExecutableInstantItemSource";
  static constexpr std::string_view kCurveName = "ExecutableInstantItemAtkCurve";

  ExecutableInstantItemSource(const std::string& id, lang::Int zoneLevel, general::ElementKind element,
                              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  // The animation layout, then the program key "<program_path>:<element>".
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  const std::string& get_animation_path() const noexcept { return values.animation_path; }
  // The program by its path alone.
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> get_action() const {
    return logicAssets->getActionDsl(values.program_path);
  }

  std::string id;
  lang::Int zoneLevel;
  general::ElementKind element;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  ExecutableInstantItemValues values;
  ExecutableInstantItemLevelValues levels;
  lang::Int clv = 0;
  lang::Int slv = 0;
  lang::Int attackPoint = 0;
};

namespace InstantItem_ {
struct Executable {
  std::shared_ptr<const ExecutableInstantItemSource> value;
  auto tie() const { return std::tie(value); }
};
struct Obtainable {
  std::shared_ptr<const ObtainableInstantItemSource> value;
  auto tie() const { return std::tie(value); }
};
}  // namespace InstantItem_

struct InstantItem : lang::Enum<InstantItem_::Executable, InstantItem_::Obtainable> {
  using Enum::Enum;
  using Executable = InstantItem_::Executable;
  using Obtainable = InstantItem_::Obtainable;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.InstantItem";
  static constexpr std::array<std::string_view, 2> kConstructors{"Executable", "Obtainable"};
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
    visit([&](const auto& p) { p.value->resolvePathCollection(builder); });
  }
};

class InstantItemOdds final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.InstantItemOdds";
  InstantItemOdds(const std::string& oddsId, lang::Int zoneLevel, general::ElementKind element,
                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
    item.resolvePathCollection(builder);
  }

  lang::Int drawingInterval = 0;
  double oddsDropOrNot = 0;
  InstantItem item;
  double baseOdds = 0;
};

}  // namespace vavuzav::common::data::item
