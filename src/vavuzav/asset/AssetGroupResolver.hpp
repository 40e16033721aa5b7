#pragma once
// Which asset groups a scene needs: the resident groups (the loading
// screen's and the global group), the common groups every scene but the
// start screens keeps, and the scene's own groups, in load order and without
// duplicates.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::asset {

struct AssetGroupResolver {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetGroupResolver";
  // A scene whose groups hold the town group while no town content is chosen.
  static constexpr lang::Int TOWN_CONTENT_REQUIRED = 8250;

  // Sets the two constant lists; the start-up routine calls it once.
  static void initStatic();
  // [Loading]: the base of the start screens in place of the resident and
  // common groups.
  static const std::vector<AssetGroupKind>& initalGroups();
  // The 18 groups every menu-like scene keeps loaded.
  static const std::vector<AssetGroupKind>& uiSceneGroups();

  // [Loading, Global(beforeTutorialDownload)].
  static std::vector<AssetGroupKind> getResidentGroups(bool beforeTutorialDownload);
  // [CharacterFaceThumbnail, QuestThumbnail, ItemThumbnail], then Toast and
  // Item once the tutorial's download is done.
  static std::vector<AssetGroupKind> getCommonGroups(bool beforeTutorialDownload);
  // The groups of the scene, its base first; the first of equal groups is
  // kept. Throws TOWN_CONTENT_REQUIRED when the scene needs the town group
  // and the status holds no town content.
  static std::vector<AssetGroupKind> resolveAssetGroups(const common::data::scene::SceneKind& scene,
                                                        bool beforeTutorialDownload,
                                                        const context::reproduce::LogicStatus& logicStatus,
                                                        const config::core::DevConfig& devConfig);
  // Town(id) of the status's town content; TOWN_CONTENT_REQUIRED without one.
  static AssetGroupKind getTownAssetGroupKind(const context::reproduce::LogicStatus& logicStatus);
};

}  // namespace vavuzav::asset
