#include "vavuzav/asset/view/ViewAssetCacheContainsMovieAssets.hpp"

#include <utility>

#include "vavuzav/asset/file/FileReader.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"

namespace vavuzav::asset::view {

std::shared_ptr<ViewAssetCacheContainsMovieAssets> ViewAssetCacheContainsMovieAssets::create(
    std::shared_ptr<file::FileReader> fileReader, const group::ViewAssetPaths& record,
    std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
    const vavuzav::master::runtime::ILogicAssetContainer& logicAssets, std::shared_ptr<const lang::Clock> clock) {
  auto cache = std::make_shared<ViewAssetCacheContainsMovieAssets>(Key{}, std::move(fileReader),
                                                                   std::move(globalAssets), logicAssets,
                                                                   std::move(clock));
  cache->start(record);
  return cache;
}

ViewAssetCacheContainsMovieAssets::ViewAssetCacheContainsMovieAssets(
    Key key, std::shared_ptr<file::FileReader> fileReader, std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
    const vavuzav::master::runtime::ILogicAssetContainer& logicAssets, std::shared_ptr<const lang::Clock> clock)
    : ViewAssetCache(key, std::move(fileReader), std::move(globalAssets), logicAssets, std::move(clock)),
      movies_(AssetMap<MoviePtr>::create()) {}

void ViewAssetCacheContainsMovieAssets::setMovieWithSpriteSheet(const std::string& moviePath,
                                                                const std::string& sheetPath, MovieDone done) {
  // A disposed cache would never finish the sheet: answer at once instead.
  if (disposed()) return done(moviePath, sheetPath);
  auto self = std::static_pointer_cast<ViewAssetCacheContainsMovieAssets>(shared_from_this());
  textureAtlases_->loadAsset(
      sheetPath,
      [self, moviePath, sheetPath, done = std::move(done)] {
        self->setMovie(moviePath, [moviePath, sheetPath, done] { done(moviePath, sheetPath); });
      },
      [self](const std::string& key, auto loaded) { self->setSpriteSheetTask(key, std::move(loaded)); });
}

void ViewAssetCacheContainsMovieAssets::setMovie(const std::string& moviePath, Done done) {
  if (disposed()) return done();
  auto reader = fileReader_;
  movies_->loadAsset(moviePath, std::move(done), [reader](const std::string& key, auto loaded) {
    reader->readMovie(key, [loaded](MoviePtr movie) { loaded(std::move(movie)); });
  });
}

void ViewAssetCacheContainsMovieAssets::dispose() {
  ViewAssetCache::dispose();
  movies_->dispose();
}

}  // namespace vavuzav::asset::view
