#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

#include <utility>

namespace vavuzav::asset::group {

void AssetPathCollectionBuilder::addMaster(logic::MasterGroupAssetPath master) {
  if (masterKeys_.contains(master.key)) return;
  masterKeys_.add(master.key);
  master_.push_back(std::move(master));
}

void AssetPathCollectionBuilder::addIntermediateDownloadFileList(const std::string& path) {
  if (!intermediateDownloadFileLists_) intermediateDownloadFileLists_.emplace();
  intermediateDownloadFileLists_->add(path);
}

void AssetPathCollectionBuilder::addActionDslDetail(const std::string& key, bool withoutView) {
  if (!withoutView) {
    action_.add(key);
    actionWithoutView_.remove(key);
  } else if (!action_.contains(key)) {
    actionWithoutView_.add(key);
  }
}

logic::LeadingLogicAssetPaths AssetPathCollectionBuilder::buildForLeadingLogic() {
  logic::LeadingLogicAssetPaths p;
  p.master = master_;
  p.terrain = terrain_.toArray();
  if (intermediateDownloadFileLists_) p.intermediateDownloadFileLists = intermediateDownloadFileLists_->toArray();
  p.action = action_.toArray();
  p.actionWithoutView = actionWithoutView_.toArray();
  std::weak_ptr<AssetPathCollectionBuilder> self = weak_from_this();
  p.addActionDslHandler = [self](const std::string& key, bool withoutView) {
    if (auto builder = self.lock()) builder->addActionDslDetail(key, withoutView);
  };
  p.actionDslContext = actionDslContext_;
  return p;
}

logic::FollowingLogicAssetPaths AssetPathCollectionBuilder::buildForFollowingLogic() const {
  return {ui_.toArray(),          movie_.toArray(),           timeline_.toArray(),
          gachaConfig_.toArray(), battleReplayLog_.toArray(), battleBallLog_.toArray()};
}

}  // namespace vavuzav::asset::group
