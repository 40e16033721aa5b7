/*
 * Loads movies into a view asset cache, alone or after the sprite sheet they draw from. A combined
 * request waits in the sheet map first; once the sheet is there, its waiter starts the movie load,
 * and `done` runs at the end of that second load. Requests on a disposed cache are answered before
 * either map is touched. The load callbacks hold the cache weakly, so it has to be owned by a
 * shared pointer, which `create` sees to before it starts the group load.
 */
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
  // Loading starts after construction because `weak_from_this` yields an expired pointer inside a
  // constructor, and a movie arriving for an expired cache is dropped.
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
  // The waiter stays in the sheet map until the sheet arrives: it holds the
  // cache weakly, so a cache let go meanwhile is freed.
  std::weak_ptr<ViewAssetCacheContainsMovieAssets> weak =
      std::static_pointer_cast<ViewAssetCacheContainsMovieAssets>(shared_from_this());
  textureAtlases_->loadAsset(
      sheetPath,
      [weak, moviePath, sheetPath, done = std::move(done)] {
        if (auto self = weak.lock()) {
          // `setMovie` tests disposal again, so `done` is still called if the cache is disposed by
          // the time this waiter runs.
          self->setMovie(moviePath, [moviePath, sheetPath, done] { done(moviePath, sheetPath); });
        }
      },
      [this](const std::string& key, auto loaded) { setSpriteSheetTask(key, std::move(loaded)); });
}

void ViewAssetCacheContainsMovieAssets::setMovie(const std::string& moviePath, Done done) {
  if (disposed()) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  movies_->loadAsset(moviePath, std::move(done), [this, weak](const std::string& key, auto loaded) {
    fileReader_->readMovie(key, [weak, loaded](MoviePtr movie) {
      if (!weak.expired()) loaded(std::move(movie));
    });
  });
}

// Base disposal comes first and sets the disposed flag, so a movie requested while the movie map
// is torn down is answered at once.
void ViewAssetCacheContainsMovieAssets::dispose() {
  ViewAssetCache::dispose();
  movies_->dispose();
}

}  // namespace vavuzav::asset::view
