#pragma once
// The generated rows and collections of the start half of the asset groups
// (data/asset_groups/start.txt) and how to run one of them.
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "vavuzav/asset/builder/GroupContentRows.hpp"
#include "vavuzav/asset/generated/start/GroupRows.hpp"

namespace vavuzav::asset::builder {

struct StartGroupRows {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.StartGroupRows";
  using Code = generated::start::Code;
  using Condition = generated::start::Condition;
  using Collection = generated::start::Collection;

  static GroupContentTable table() { return {generated::start::kPaths, generated::start::kSteps}; }

  // Whether the table holds the row of the constructor index.
  static bool holdsRow(std::size_t kindIndex) {
    return kindIndex >= generated::start::kFirstKind &&
           kindIndex - generated::start::kFirstKind < generated::start::kRows.size();
  }

  static void runRow(std::size_t kindIndex, group::AssetPathCollectionBuilder& builder,
                     const ::vavuzav::master::runtime::ILogicAssetContainer* logicAssets, const std::function<void(Code)>& code,
                     const std::function<bool(Condition)>& holds) {
    GroupContentRows::run(
        table(), generated::start::kRows[kindIndex - generated::start::kFirstKind], builder, logicAssets,
        [&code](std::int16_t c) { code(static_cast<Code>(c)); },
        [&holds](std::uint8_t c) { return holds(static_cast<Condition>(c)); });
  }

  // A collection of literal steps only, or one whose code steps `code` runs.
  static void runCollection(Collection collection, group::AssetPathCollectionBuilder& builder,
                            const ::vavuzav::master::runtime::ILogicAssetContainer* logicAssets,
                            const std::function<void(Code)>& code = nullptr) {
    GroupContentRows::run(
        table(), generated::start::kCollections[static_cast<std::size_t>(collection)], builder, logicAssets,
        [&code](std::int16_t c) {
          if (!code) throw std::logic_error("a code step in a collection of literal steps");
          code(static_cast<Code>(c));
        },
        [](std::uint8_t) { return true; });
  }
};

}  // namespace vavuzav::asset::builder
