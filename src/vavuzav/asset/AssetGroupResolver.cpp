#include "vavuzav/asset/AssetGroupResolver.hpp"

namespace vavuzav::asset {

std::vector<AssetGroupKind> AssetGroupResolver::getResidentGroups(bool beforeTutorialDownload) {
  return {AssetGroupKind::Loading{}, AssetGroupKind::Global{beforeTutorialDownload}};
}

}  // namespace vavuzav::asset
