#pragma once
// The paths one asset group needs in its two logic phases, as its path
// builder collects them: for the leading phase master tables, terrains,
// remote file lists and program load keys with and without view (a key
// with view drops the same key without view; a key without view is not
// added when it has one with view), and the battle's context; for the
// following phase six lists of paths. Lists keep their first-added order,
// each path once. The builders of each scene and the view paths are the
// asset groups' own and not here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/asset/logic/ActionDslContext.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"

namespace vavuzav::asset::group {

class AssetPathCollectionBuilder : public std::enable_shared_from_this<AssetPathCollectionBuilder> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.AssetPathCollectionBuilder";

  AssetPathCollectionBuilder() = default;
  explicit AssetPathCollectionBuilder(logic::ActionDslContext context) : actionDslContext_(context) {}
  virtual ~AssetPathCollectionBuilder() = default;

  void addMaster(logic::MasterGroupAssetPath master);
  void addTerrain(const std::string& path) { terrain_.add(path); }
  void addIntermediateDownloadFileList(const std::string& path);
  void addActionDslDetail(const std::string& key, bool withoutView);
  void addUi(const std::string& path) { ui_.add(path); }
  void addMovie(const std::string& path) { movie_.add(path); }
  void addTimeline(const std::string& path) { timeline_.add(path); }
  void addGachaConfig(const std::string& path) { gachaConfig_.add(path); }
  void addBattleReplayLog(const std::string& path) { battleReplayLog_.add(path); }
  void addBattleBallLog(const std::string& path) { battleBallLog_.add(path); }

  // The leading set; its recorder adds the programs found while loading to
  // this builder (while the builder lives).
  logic::LeadingLogicAssetPaths buildForLeadingLogic();
  logic::FollowingLogicAssetPaths buildForFollowingLogic() const;

  std::vector<std::string> actionDsls() const { return action_.toArray(); }
  std::vector<std::string> actionDslsWithoutView() const { return actionWithoutView_.toArray(); }
  const std::optional<logic::ActionDslContext>& actionDslContext() const noexcept { return actionDslContext_; }

 private:
  std::vector<logic::MasterGroupAssetPath> master_;
  common::ds::OrderedSet<std::string> masterKeys_;
  common::ds::OrderedSet<std::string> terrain_;
  std::optional<common::ds::OrderedSet<std::string>> intermediateDownloadFileLists_;
  common::ds::OrderedSet<std::string> action_;
  common::ds::OrderedSet<std::string> actionWithoutView_;
  common::ds::OrderedSet<std::string> ui_, movie_, timeline_, gachaConfig_, battleReplayLog_, battleBallLog_;
  std::optional<logic::ActionDslContext> actionDslContext_;
};

}  // namespace vavuzav::asset::group
