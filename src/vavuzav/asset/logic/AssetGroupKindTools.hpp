#pragma once
// Which asset groups are global (their caches are shared) and which come
// after them (they share the global caches): the global groups are Loading
// and Global; every group but Loading, Title, AssetLoadMinigame, Global and
// TakeOver comes after them.
#include <string_view>

namespace vavuzav::asset {
struct AssetGroupKind;
}

namespace vavuzav::asset::logic {

struct AssetGroupKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.AssetGroupKindTools";
  static bool isGlobalGroup(const AssetGroupKind& kind);
  static bool isAfterGlobal(const AssetGroupKind& kind);
};

}  // namespace vavuzav::asset::logic
