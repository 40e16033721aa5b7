#pragma once
// Questions the group cache containers ask about asset groups:
// - isGlobalGroup: Loading and Global (either flag), whose caches are the
//   global caches;
// - isAfterGlobal: every group but Loading, Title, AssetLoadMinigame,
//   Global and TakeOver (either flag), whose caches are built over the
//   global caches;
// - isDeep: SingleBattle, GachaMovie and GachaResult;
// - equals: group identity. Kinds are values copied through the loading
//   flow, so record and list parameters compare by their contents, for
//   every kind (an identity test would make a group resolved again miss its
//   own cache); two NaN numbers count as equal. A deep and a shallow kind
//   are never equal (they are distinct constructors anyway).
// - has: whether a list holds a kind equal to the one given.
#include <string_view>
#include <vector>

namespace vavuzav::asset {
struct AssetGroupKind;
}

namespace vavuzav::asset::logic {

struct AssetGroupKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.AssetGroupKindTools";
  static bool isGlobalGroup(const AssetGroupKind& kind);
  static bool isAfterGlobal(const AssetGroupKind& kind);
  static bool isDeep(const AssetGroupKind& kind);
  static bool equals(const AssetGroupKind& a, const AssetGroupKind& b);
  static bool has(const std::vector<AssetGroupKind>& list, const AssetGroupKind& kind);
};

}  // namespace vavuzav::asset::logic
