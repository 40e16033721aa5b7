/*
 * Supplies the building blocks from which a scene's list of asset groups is put together. Two
 * lists are filled at start-up and then handed out by reference, while the resident and common
 * lists are built on each call because they depend on the tutorial download. The town lookup turns
 * the logic status into a group, and throws when it holds no town content.
 */
#include "vavuzav/asset/AssetGroupResolver.hpp"

#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset {

namespace {
std::vector<AssetGroupKind> initalGroupList;
std::vector<AssetGroupKind> uiSceneGroupList;
}  // namespace

// Must run before the first scene is resolved: until then both lists are empty, so a menu-like
// scene would get none of its shared groups and a start screen no loading group.
void AssetGroupResolver::initStatic() {
  initalGroupList = {AssetGroupKind::Loading{}};
  uiSceneGroupList = {AssetGroupKind::Home{},
                      AssetGroupKind::QuestThumbnail{},
                      AssetGroupKind::CharacterFaceThumbnail{},
                      AssetGroupKind::PixelArtCharacterAnimation{},
                      AssetGroupKind::DelayLoadSoundAsset{},
                      AssetGroupKind::FeatureBanner{},
                      AssetGroupKind::SpecialFeatureBanner{},
                      AssetGroupKind::PartyCharacterThumbnail{},
                      AssetGroupKind::GeneralUi{},
                      AssetGroupKind::PartySelect{},
                      AssetGroupKind::Event{},
                      AssetGroupKind::Item{},
                      AssetGroupKind::CharacterLevelUpThumbnail{},
                      AssetGroupKind::GachaBanner{},
                      AssetGroupKind::Shop{},
                      AssetGroupKind::BossBattle{},
                      AssetGroupKind::SpecialExchangeCampaign{},
                      AssetGroupKind::CharacterInformation{}};
}

const std::vector<AssetGroupKind>& AssetGroupResolver::initalGroups() { return initalGroupList; }
const std::vector<AssetGroupKind>& AssetGroupResolver::uiSceneGroups() { return uiSceneGroupList; }

std::vector<AssetGroupKind> AssetGroupResolver::getResidentGroups(bool beforeTutorialDownload) {
  return {AssetGroupKind::Loading{}, AssetGroupKind::Global{beforeTutorialDownload}};
}

std::vector<AssetGroupKind> AssetGroupResolver::getCommonGroups(bool beforeTutorialDownload) {
  std::vector<AssetGroupKind> groups{AssetGroupKind::CharacterFaceThumbnail{}, AssetGroupKind::QuestThumbnail{},
                                     AssetGroupKind::ItemThumbnail{}};
  // True gives three groups, false five. Item is also among the UI scene groups, so menu-like
  // scenes get it either way.
  if (!beforeTutorialDownload) {
    groups.emplace_back(AssetGroupKind::Toast{});
    groups.emplace_back(AssetGroupKind::Item{});
  }
  return groups;
}

AssetGroupKind AssetGroupResolver::getTownAssetGroupKind(const context::reproduce::LogicStatus& logicStatus) {
  if (logicStatus.townContentId.isNone()) {
    throw error::ClientError(TOWN_CONTENT_REQUIRED, "必要なAssetGroupを特定するために、タウンコンテンツIDが必要です");
  }
  return AssetGroupKind::Town{logicStatus.townContentId.get()};
}

}  // namespace vavuzav::asset
