#pragma once
// A view asset cache that also holds movies (a parts layout with its
// timeline), each requested after the sprite sheet it draws from. Only
// this cache's own sheets count: a sheet another group holds is loaded
// again here. On a disposed cache every request calls back at once and
// reads nothing. Errors: the movie map's 8002 (loading) and 8000
// (disposed) from getMovie, and the file reader's from a read.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetMap.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/asset/view/ViewAssetMaps.hpp"


namespace vavuzav::asset::view {

class ViewAssetCacheContainsMovieAssets final : public ViewAssetCache {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.ViewAssetCacheContainsMovieAssets";
  using MoviePtr = std::shared_ptr<const velmiro::animation::parts::MovieAnimationSource>;
  using MovieDone = std::function<void(const std::string& moviePath, const std::string& sheetPath)>;

  static std::shared_ptr<ViewAssetCacheContainsMovieAssets> create(
      std::shared_ptr<file::FileReader> fileReader, const group::ViewAssetPaths& record,
      std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
      const vavuzav::master::runtime::ILogicAssetContainer& logicAssets, std::shared_ptr<const lang::Clock> clock);
  ViewAssetCacheContainsMovieAssets(Key, std::shared_ptr<file::FileReader> fileReader,
                                    std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
                                    const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                                    std::shared_ptr<const lang::Clock> clock);

  // Loads the sheet into this cache, then the movie, then calls `done`
  // (inside the call when both are loaded already).
  void setMovieWithSpriteSheet(const std::string& moviePath, const std::string& sheetPath, MovieDone done);
  void setMovie(const std::string& moviePath, Done done);
  bool listenLoadMovie(const std::string& moviePath, Done done) { return movies_->listenLoadAsset(moviePath, std::move(done)); }
  MoviePtr getMovie(const std::string& moviePath) const { return movies_->getContent(moviePath); }
  bool existsMovie(const std::string& moviePath) const { return movies_->exists(moviePath); }
  void dispose() override;

 private:
  std::shared_ptr<AssetMap<MoviePtr>> movies_;
};

}  // namespace vavuzav::asset::view
