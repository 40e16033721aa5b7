#pragma once
// The list of every file one asset group needs, by asset kind and loading
// phase. Group resolution makes one per group and hands it to the game
// rules (as IAssetPathCollectionBuilder); the loaders take four outputs:
//   buildForLeadingLogic    master tables, programs, terrains, remote file
//                           lists (and the recorder of programs found
//                           while loading), the battle's context
//   buildForFollowingLogic  UI layouts, movies, timelines, gacha
//                           configurations, replay and ball logs
//   buildForView            images, rich text, fonts, sprite sheets,
//                           layouts, character images, textures drawn at
//                           run time, the packing lists
//   buildForSound           sound effects and background music
// Every set keeps a path once, at its first place; the outputs are copies
// taken at the call (the calling order guarantees that nothing is added to
// the two maps of the view output after it is taken).
//
// Two after-load dispatchers (handlers append at the tail and stay
// registered): the leading one runs with the group's LeadingLogicAssetCache
// once its leading logic has loaded, the following one with its
// FollowingLogicAssetCache; a handler booked during a run runs in the same
// run. loadDynamicSoundEffect is the following dispatcher's first handler,
// called through the object so that a subclass's override runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "vavuzav/asset/group/CharacterImageAsset.hpp"
#include "vavuzav/asset/group/SoundAssetPaths.hpp"
#include "vavuzav/asset/group/ViewAssetPaths.hpp"
#include "vavuzav/asset/logic/ActionDslContext.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureSource.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"

namespace vavuzav::asset::logic {
class LeadingLogicAssetCache;
class FollowingLogicAssetCache;
}  // namespace vavuzav::asset::logic

namespace vavuzav::asset::group {

class AssetPathCollectionBuilder : public logic::IAssetPathCollectionBuilder,
                                   public std::enable_shared_from_this<AssetPathCollectionBuilder> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.AssetPathCollectionBuilder";
  using LogicAssets = ::vavuzav::master::runtime::ILogicAssetContainer;
  using LeadingDispatcher = jp::tenu::kabo::core::handler::GenericGearDispatcher<logic::LeadingLogicAssetCache&>;
  using FollowingDispatcher = jp::tenu::kabo::core::handler::GenericGearDispatcher<logic::FollowingLogicAssetCache&>;
  using TextureCallback = std::function<void(std::shared_ptr<platform::display::Texture>)>;

  AssetPathCollectionBuilder();
  explicit AssetPathCollectionBuilder(logic::ActionDslContext context);
  // With the battle's context when there is one.
  explicit AssetPathCollectionBuilder(std::optional<logic::ActionDslContext> context);
  ~AssetPathCollectionBuilder() override = default;
  AssetPathCollectionBuilder(const AssetPathCollectionBuilder&) = delete;
  AssetPathCollectionBuilder& operator=(const AssetPathCollectionBuilder&) = delete;

  // --- IAssetPathCollectionBuilder
  void addMaster(const logic::MasterGroupAssetPath& master) override;
  void addUi(const std::string& path) override { ui_.add(path); }
  void addSpriteSheet(const std::string& path) override;
  void addImage(const std::string& path) override;
  void addSoundEffect(const std::string& path) override { soundEffect_.add(path); }
  void addBgm(const std::string& path) override { bgm_.add(path); }
  void addIntermediateDownloadFileLists(const std::string& path) override;
  void addCharacter(const std::string& name, const std::string& sizeKey, double scale,
                    const std::string& smoothing) override;
  void addDynamicTexture(const view::BattleDynamicTextureKind& kind, const LogicAssets& logicAssets) override;
  void addAnimationLayout(const std::string& path) override;
  void addActionDslDetail(const std::string& key, bool withoutView) override;
  void addActionDsl(const std::string& key) override { addActionDslDetail(key, false); }
  void bookSoundFromMaster(lang::Int loading, const LogicAssets& logicAssets) override;
  void addBattleReplayLog(const std::string& path) override { battleReplayLog_.add(path); }
  void addBattleBallLog(const std::string& path) override { battleBallLog_.add(path); }
  PathSet& terrain() override { return terrain_; }
  PathSet& movie() override { return movie_; }
  PathSet& timeline() override { return timeline_; }
  PathSet& html() override { return html_; }
  PathSet& css() override { return css_; }
  PathSet& bitmapFont() override { return bitmapFont_; }
  PathSet& gachaConfig() override { return gachaConfig_; }
  PathSet& battleReplayLog() override { return battleReplayLog_; }
  PathSet& battleBallLog() override { return battleBallLog_; }
  const PathSet& action() const override { return action_; }
  const PathSet& actionWithoutView() const override { return actionWithoutView_; }

  // --- the builder's own
  void addSoundEffects(const std::vector<std::string>& paths);
  // The background music, then the sound effects, of the rows of that
  // loading number, in table order (the sound-effect table is fetched
  // first, so its error comes first). The cache is not used.
  void addSoundFromMaster(lang::Int loading, const LogicAssets& logicAssets, logic::LeadingLogicAssetCache& cache);
  // Every sound cue of the group's loaded timelines, timeline by timeline.
  virtual void loadDynamicSoundEffect(logic::FollowingLogicAssetCache& cache);
  // Draws the source's bitmap and hands its texture to the callback once
  // the render context is valid, trying again at the second end-of-frame
  // tick while it is not. The retry holds the source and the callback only.
  static void applyDynamicTexture(const view::BattleDynamicTextureSource& source, const std::string& id,
                                  TextureCallback callback);

  // The leading set; its recorder adds the programs found while loading to
  // this builder (while the builder lives).
  logic::LeadingLogicAssetPaths buildForLeadingLogic();
  logic::FollowingLogicAssetPaths buildForFollowingLogic() const;
  ViewAssetPaths buildForView() const;
  SoundAssetPaths buildForSound() const;

  const std::vector<logic::MasterGroupAssetPath>& master() const noexcept { return master_; }
  const PathSet& ui() const noexcept { return ui_; }
  const PathSet& image() const noexcept { return image_; }
  const PathSet& spriteSheet() const noexcept { return spriteSheet_; }
  const PathSet& animationLayout() const noexcept { return animationLayout_; }
  const PathSet& soundEffect() const noexcept { return soundEffect_; }
  const PathSet& bgm() const noexcept { return bgm_; }
  const PathSet& packingImage() const noexcept { return packingImage_; }
  const PathSet& packingSpriteSheet() const noexcept { return packingSpriteSheet_; }
  const common::ds::OrderedMap<std::string, CharacterImageAsset>& characters() const noexcept { return characters_; }
  const common::ds::OrderedMap<std::string, ViewAssetPaths::TextureLoader>& dynamicTexture() const noexcept {
    return dynamicTexture_;
  }
  const std::optional<std::vector<std::string>>& intermediateDownloadFileLists() const noexcept {
    return intermediateDownloadFileLists_;
  }
  const std::optional<logic::ActionDslContext>& actionDslContext() const noexcept { return actionDslContext_; }
  LeadingDispatcher& leadingLogicLoadedDispatcher() noexcept { return leadingLogicLoadedDispatcher_; }
  FollowingDispatcher& followingLogicLoadedDispatcher() noexcept { return followingLogicLoadedDispatcher_; }
  // The group's after-load dispatch of one phase: every handler in the
  // order added (one added meanwhile runs in the same pass), each with the
  // cache. A dispatch of a phase that is running is refused (TenuError
  // 1002); a handler that throws leaves its phase marked running, so the
  // group's next dispatch of it is refused too.
  void dispatchLeadingLogicLoaded(logic::LeadingLogicAssetCache& cache);
  void dispatchFollowingLogicLoaded(logic::FollowingLogicAssetCache& cache);

 private:
  void registerDynamicSoundEffect();

  std::vector<logic::MasterGroupAssetPath> master_;
  common::ds::OrderedSet<std::string> masterKeys_;
  PathSet action_, actionWithoutView_, terrain_;
  std::optional<std::vector<std::string>> intermediateDownloadFileLists_;
  std::optional<logic::ActionDslContext> actionDslContext_;
  PathSet ui_, movie_, timeline_, gachaConfig_, battleReplayLog_, battleBallLog_;
  PathSet image_, html_, css_, bitmapFont_, spriteSheet_, animationLayout_, packingImage_, packingSpriteSheet_;
  common::ds::OrderedMap<std::string, CharacterImageAsset> characters_;
  common::ds::OrderedMap<std::string, ViewAssetPaths::TextureLoader> dynamicTexture_;
  PathSet soundEffect_, bgm_;
  LeadingDispatcher leadingLogicLoadedDispatcher_;
  FollowingDispatcher followingLogicLoadedDispatcher_;
  bool leadingDispatchRunning_ = false;
  bool followingDispatchRunning_ = false;
};

}  // namespace vavuzav::asset::group
