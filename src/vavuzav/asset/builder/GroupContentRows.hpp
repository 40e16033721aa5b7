#pragma once
// Runs the steps of one generated row or collection on a builder: literal
// steps add their paths to their set, a booking books the sounds of its
// loading number, a conditional step asks `holds` first, and a code step
// (or the one step of a row that returns a builder of its own) is handed
// to `code` with its index, in its place among the others. `logicAssets`
// may be null for a list without bookings.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "vavuzav/asset/builder/GroupContentStep.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}

namespace vavuzav::asset::builder {

struct GroupContentTable {
  std::span<const std::string_view> paths;
  std::span<const GroupContentStep> steps;
};

struct GroupContentRows {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.GroupContentRows";

  static void run(const GroupContentTable& table, const GroupContentRow& row, group::AssetPathCollectionBuilder& builder,
                  const ::vavuzav::master::runtime::ILogicAssetContainer* logicAssets,
                  const std::function<void(std::int16_t code)>& code,
                  const std::function<bool(std::uint8_t condition)>& holds);
};

}  // namespace vavuzav::asset::builder
