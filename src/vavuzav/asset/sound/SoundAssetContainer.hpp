#pragma once
// The sound layer's caches of the loaded asset groups ("Sound"), through
// which the sound player reaches loaded sounds by path:
//
//   hasSoundEffect           a current cache holds it loaded
//   getSoundEffect, getBgm   the last current cache holding it, else the
//                            last reserved one (8010 / 8011 without one); a
//                            cache holding it loading or disposed raises
//                            8002 / 8000 on the way
//   getDelayLoadAssetCache   the first current, then the first reserved,
//                            cache of a delayed-load group (8022)
//
// Its facade and file reader come from the tree and must be in place
// before the first group is added.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetContainerBase.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/sound/SoundAssetCache.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}

namespace vavuzav::asset::sound {

class SoundAssetContainer final
    : public AssetContainerBase<AssetGroupKind, group::AssetGroup, SoundAssetCache, group::AssetPathCollectionBuilder> {
  using Base = AssetContainerBase<AssetGroupKind, group::AssetGroup, SoundAssetCache, group::AssetPathCollectionBuilder>;

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.sound.SoundAssetContainer";

  explicit SoundAssetContainer(std::shared_ptr<const lang::Clock> clock = nullptr);
  ~SoundAssetContainer() override;

  std::shared_ptr<SoundAssetCache> resolveCache(const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                                std::vector<std::shared_ptr<SoundAssetCache>> globalCaches);

  bool hasSoundEffect(const std::string& path) const;
  SoundAssetCache::SoundEffectPtr getSoundEffect(const std::string& path) const;
  SoundAssetCache::BgmPtr getBgm(const std::string& path) const;
  std::shared_ptr<SoundAssetCache> getDelayLoadAssetCache() const;

 private:
  jp::tenu::kabo::core::Absorb<context::global::GlobalLogicForSection> globalLogic{gear};
  jp::tenu::kabo::core::Absorb<file::FileReader> fileReader{gear};
  std::shared_ptr<const lang::Clock> clock_;
};

}  // namespace vavuzav::asset::sound
