#pragma once
// What game rules receive to list the files an asset group needs. Each
// path collection is an insertion-ordered set: a path added again keeps
// its first place. The concrete builder (AssetPathCollectionBuilder, which
// sorts the paths by loading phase and derives sprite sheets) is the asset
// groups' own.
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::view {
struct BattleDynamicTextureKind;
}

namespace vavuzav::asset::logic {

class IAssetPathCollectionBuilder {
 public:
  using PathSet = common::ds::OrderedSet<std::string>;

  virtual ~IAssetPathCollectionBuilder() = default;
  // A master table to load with the leading logic assets.
  virtual void addMaster(const MasterGroupAssetPath& master) = 0;
  virtual void addUi(const std::string& path) = 0;
  void addUis(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) addUi(p);
  }
  // A sprite sheet, also listed for texture packing.
  virtual void addSpriteSheet(const std::string& path) = 0;
  void addSpriteSheets(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) addSpriteSheet(p);
  }
  // An image, also listed for texture packing.
  virtual void addImage(const std::string& path) = 0;
  void addImages(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) addImage(p);
  }
  virtual void addSoundEffect(const std::string& path) = 0;
  virtual void addBgm(const std::string& path) = 0;
  // A remote file list of the development asset server; repeats are kept.
  virtual void addIntermediateDownloadFileLists(const std::string& path) = 0;
  // A character image under the key sizeKey + "/" + name, at the scale and
  // with the texture smoothing mode named (e.g. "bilinear"); the same key
  // again replaces the entry in its first place.
  virtual void addCharacter(const std::string& name, const std::string& sizeKey, double scale,
                            const std::string& smoothing) = 0;
  // A texture drawn from text at run time, under the kind's path.
  virtual void addDynamicTexture(const view::BattleDynamicTextureKind& kind,
                                 const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets) = 0;
  // An animation layout and its timeline, with the sprite sheet derived
  // from its path where the layout's own sheet is the builder's to add.
  virtual void addAnimationLayout(const std::string& path) = 0;
  void addAnimationLayouts(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) addAnimationLayout(p);
  }
  // An action program by its key (the path, ":" and the element number),
  // with or without its view assets; wanted once with them, it keeps them.
  virtual void addActionDslDetail(const std::string& key, bool withoutView) = 0;
  virtual void addActionDsl(const std::string& key) = 0;
  // Once the group's leading logic assets have loaded, the background music
  // and sound effects of the master tables' rows of that loading number.
  virtual void bookSoundFromMaster(lang::Int loading,
                                   const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets) = 0;
  // A battle replay log and a ball log, loaded after the leading logic.
  virtual void addBattleReplayLog(const std::string& path) = 0;
  virtual void addBattleBallLog(const std::string& path) = 0;

  // The sets that sources add to directly.
  virtual PathSet& terrain() = 0;
  virtual PathSet& movie() = 0;
  virtual PathSet& timeline() = 0;
  virtual PathSet& html() = 0;
  virtual PathSet& css() = 0;
  virtual PathSet& bitmapFont() = 0;
  virtual PathSet& gachaConfig() = 0;
  virtual PathSet& battleReplayLog() = 0;
  virtual PathSet& battleBallLog() = 0;
  // The programs with and without their view assets (complete after the
  // leading phase).
  virtual const PathSet& action() const = 0;
  virtual const PathSet& actionWithoutView() const = 0;
};

}  // namespace vavuzav::asset::logic
