#pragma once
// An obtainable instant item: its master row, found by id. The type
// registry carries it (a battle's continuation keeps the items found in
// each zone), so it has the registry's record shape: a blank value to read
// into, the row as its one field, equality and text.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "vavuzav/master/generated/ObtainableInstantItemValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::item {

class ObtainableInstantItemSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.ObtainableInstantItemSource";

  ObtainableInstantItemSource() = default;
  // The zone level is not used.
  ObtainableInstantItemSource(const std::string& id, lang::Int zoneLevel,
                              const master::runtime::ILogicAssetContainer& logicAssets);
  // The item's animation layout.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  const std::string& get_animation_path() const noexcept { return values.animation_path.value; }
  ObtainableInstantItemKind get_kind() const noexcept { return values.kind; }
  lang::Int get_num_items() const noexcept { return values.num_items; }

  bool operator==(const ObtainableInstantItemSource&) const = default;
  auto tie() const { return std::tie(values); }
  static constexpr std::array<std::string_view, 1> kFieldNames{"values"};
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }

  master::generated::ObtainableInstantItemValues values{};
};

}  // namespace vavuzav::common::data::item
