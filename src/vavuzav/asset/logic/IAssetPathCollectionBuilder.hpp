#pragma once
// What game rules receive to list the files an asset group needs. Each
// collection is an insertion-ordered set: a path added again keeps its
// first place. The concrete builder (sorting by asset kind and loading
// phase, the sprite sheets it derives) is the asset groups' own.
#include <string>

#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::view {
struct BattleDynamicTextureKind;
}

namespace vavuzav::asset::logic {

class IAssetPathCollectionBuilder {
 public:
  virtual ~IAssetPathCollectionBuilder() = default;
  // A master table to load with the leading logic assets; every entry is
  // kept (entries are told apart by identity, not by path).
  virtual void addMaster(const MasterGroupAssetPath& master) = 0;
  // An animation layout and its timeline.
  virtual void addAnimationLayout(const std::string& path) = 0;
  // A texture drawn from text at run time, under the kind's path.
  virtual void addDynamicTexture(const view::BattleDynamicTextureKind& kind,
                                 const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets) = 0;
  // An action program by its key: the path, ":" and the element number.
  virtual void addActionDsl(const std::string& key) = 0;
  // A battle replay log and a ball log, loaded after the leading logic.
  virtual void addBattleReplayLog(const std::string& path) = 0;
  virtual void addBattleBallLog(const std::string& path) = 0;
  // A character image under the key sizeKey + "/" + name, at the scale and
  // with the texture smoothing mode named (e.g. "bilinear"); the same key
  // again replaces the entry in its first place.
  virtual void addCharacter(const std::string& name, const std::string& sizeKey, double scale,
                            const std::string& smoothing) = 0;
  // An image, also listed for texture packing.
  virtual void addImage(const std::string& path) = 0;
  // A remote file list of the development asset server; repeats are kept.
  virtual void addIntermediateDownloadFileLists(const std::string& path) = 0;
  virtual void addSoundEffect(const std::string& path) = 0;
  virtual void addBgm(const std::string& path) = 0;
  // The timeline paths, which sources add to directly.
  virtual common::ds::OrderedSet<std::string>& timeline() = 0;
};

}  // namespace vavuzav::asset::logic
