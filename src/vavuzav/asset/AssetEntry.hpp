#pragma once
// One load request of an asset map: the map, the key, the requester's
// callback and the task that produces the content. Loading it asks the map
// for the key, which starts the task only when nothing is loading there.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "vavuzav/asset/AssetMap.hpp"

namespace vavuzav::asset {

template <class C>
struct AssetEntry {
  std::shared_ptr<AssetMap<C>> map;
  std::string path;
  std::function<void()> completeHandler;
  typename AssetMap<C>::LoadingTask loadingTask;

  void load() const { map->loadAsset(path, completeHandler, loadingTask); }
};

}  // namespace vavuzav::asset
