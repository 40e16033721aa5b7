/*
 * Finds sounds by path across the caches of the loaded groups and makes a cache for each group the
 * base class asks for. The constructor hands the base a resolver, which joins the group's built
 * path lists with the file reader, the master tables and the clock. Lookups go through the current
 * caches and then those reserved for reset, and raise a ClientError when neither list has an
 * answer.
 */
#include "vavuzav/asset/sound/SoundAssetContainer.hpp"

#include <utility>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::sound {

namespace {

// Supplies the group-kind tests, builder factory and clock that the generic base works with.
// emptyBuilder makes a new builder at each call, so paths gathered for one group do not leak into
// another.
SoundAssetContainer::Wiring wiring(std::shared_ptr<const lang::Clock> clock) {
  SoundAssetContainer::Wiring w;
  w.isGlobalGroup = &logic::AssetGroupKindTools::isGlobalGroup;
  w.isAfterGlobal = &logic::AssetGroupKindTools::isAfterGlobal;
  w.equals = &logic::AssetGroupKindTools::equals;
  w.emptyBuilder = [] { return std::make_shared<group::AssetPathCollectionBuilder>(); };
  w.clock = std::move(clock);
  return w;
}

// The last answer of each cache of a list, first to last.
template <class R, class Get>
R lastOf(const SoundAssetContainer& c, bool reserved, Get get) {
  R found;
  const std::size_t n = reserved ? c.reservedResetAssetCacheCount() : c.assetCacheCount();
  // There is no early exit: a later holder replaces an earlier one, and an exception from one
  // cache ends the whole search. If the first and third of three caches hold the path, the third
  // one's sound is returned.
  for (std::size_t i = 0; i < n; ++i) {
    const auto& cache = reserved ? c.reservedResetAssetCacheAt(i) : c.assetCacheAt(i);
    if (R r = get(*cache)) found = std::move(r);
  }
  return found;
}

bool isDelayLoad(const AssetGroupKind& kind) {
  return kind.is<AssetGroupKind::DelayLoadSoundAsset>() || kind.is<AssetGroupKind::BattleDelayLoadSoundAsset>();
}

// The batches that spread a group's starts over frames need a clock.
std::shared_ptr<const lang::Clock> orSystem(std::shared_ptr<const lang::Clock> clock) {
  return clock ? std::move(clock) : std::make_shared<const lang::SystemClock>();
}

}  // namespace

// The base is built before clock_, so the first orSystem call must copy the argument and the
// second may move it. The resolver captures this and uses members, so it must not run until
// construction is over.
SoundAssetContainer::SoundAssetContainer(std::shared_ptr<const lang::Clock> clock)
    : Base(
          "Sound",
          [this](const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                 std::vector<std::shared_ptr<SoundAssetCache>> caches) { return resolveCache(builder, std::move(caches)); },
          wiring(orSystem(clock))),
      clock_(orSystem(std::move(clock))) {}

SoundAssetContainer::~SoundAssetContainer() = default;

std::shared_ptr<SoundAssetCache> SoundAssetContainer::resolveCache(
    const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
    std::vector<std::shared_ptr<SoundAssetCache>> globalCaches) {
  return SoundAssetCache::create(fileReader.get(), builder->buildForSound(), globalLogic->getLogicAssets(),
                                 std::move(globalCaches), clock_);
}

// Reserved caches are not asked, so this can be false for a path that getSoundEffect still finds.
bool SoundAssetContainer::hasSoundEffect(const std::string& path) const {
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    if (assetCacheAt(i)->isSoundEffectUsable(path)) return true;
  }
  return false;
}

SoundAssetCache::SoundEffectPtr SoundAssetContainer::getSoundEffect(const std::string& path) const {
  const auto get = [&](const SoundAssetCache& c) { return c.getSoundEffect(path); };
  // A current cache that is still loading the path throws here, and the reserved caches are then
  // not tried.
  if (auto found = lastOf<SoundAssetCache::SoundEffectPtr>(*this, false, get)) return found;
  if (auto found = lastOf<SoundAssetCache::SoundEffectPtr>(*this, true, get)) return found;
  throw error::ClientError(8010, path + "的效果音尚未加载");
}

SoundAssetCache::BgmPtr SoundAssetContainer::getBgm(const std::string& path) const {
  const auto get = [&](const SoundAssetCache& c) { return c.getBgm(path); };
  if (auto found = lastOf<SoundAssetCache::BgmPtr>(*this, false, get)) return found;
  if (auto found = lastOf<SoundAssetCache::BgmPtr>(*this, true, get)) return found;
  throw error::ClientError(8011, path + "的背景音乐尚未加载");
}

// Returns the first match, where the sound lookups return the last, and goes by the group's kind
// without looking at what the cache holds.
std::shared_ptr<SoundAssetCache> SoundAssetContainer::getDelayLoadAssetCache() const {
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    if (isDelayLoad(assetCacheKeyAt(i))) return assetCacheAt(i);
  }
  for (std::size_t i = 0; i < reservedResetAssetCacheCount(); ++i) {
    if (isDelayLoad(reservedResetAssetCacheKeyAt(i))) return reservedResetAssetCacheAt(i);
  }
  throw error::ClientError(8022, std::string("用于延迟加载的SoundAssetCache不存在"));
}

}  // namespace vavuzav::asset::sound
