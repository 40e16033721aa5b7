#pragma once
// One layer's caches of asset groups: the current caches (in the order of
// their groups) and the reserved ones that a deferred reset set aside (they
// keep answering behind the current ones until the next reset disposes
// them). A cache is made by the layer's resolver from a group's path
// builder, sharing with the current caches of the global groups when the
// group comes after them.
//
//   addGroups(groups)       reuse the cache of each kind (current or
//                           reserved) or resolve a new one; append it when
//                           its kind is not current; progress: weight 1 per
//                           group whose kind was not current, following its
//                           cache
//   changeGroups(keep, add) dispose the current caches not kept, then add
//   reset(kinds)            the caches of the kinds become the current list,
//                           in that order; every other cache is disposed
//   reserveReset(kinds)     the same, setting the others aside undisposed
//   getOrAddCache(kind, shareWith)
//
// Kind: a group kind compared by value (==). Group: `kind` and `builder`.
// Cache: dispose() and progressManager().
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"

namespace vavuzav::asset {

template <class Kind, class Group, class Cache, class Builder>
class AssetContainerBase {
 public:
  using CachePtr = std::shared_ptr<Cache>;
  using Resolver = std::function<CachePtr(const std::shared_ptr<Builder>& builder, std::vector<CachePtr> shared)>;
  using KindTest = std::function<bool(const Kind&)>;

  // `isGlobal`: the global groups, whose caches later groups share;
  // `isAfterGlobal`: the groups that share them; `emptyBuilder`: the builder
  // of a cache made before any paths are added to it.
  AssetContainerBase(std::string name, Resolver resolver, KindTest isGlobal, KindTest isAfterGlobal,
                     std::function<std::shared_ptr<Builder>()> emptyBuilder)
      : name_(std::move(name)),
        resolver_(std::move(resolver)),
        isGlobal_(std::move(isGlobal)),
        isAfterGlobal_(std::move(isAfterGlobal)),
        emptyBuilder_(std::move(emptyBuilder)) {}
  AssetContainerBase(const AssetContainerBase&) = delete;
  AssetContainerBase& operator=(const AssetContainerBase&) = delete;

  std::shared_ptr<common::progress::ProgressManager> addGroups(const std::vector<Group>& groups) {
    common::progress::ProgressManager::Weights weights;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (indexOf(current_, groups[i].kind) < 0) weights.emplace_back(static_cast<lang::Int>(i), 1.0);
    }
    auto progress = weights.empty() ? common::progress::ProgressManager::createEmpty()
                                    : common::progress::ProgressManager::create(weights);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      const bool wasCurrent = indexOf(current_, g.kind) >= 0;
      CachePtr cache = getCache(g.kind);
      if (!cache) cache = resolver_(g.builder, isAfterGlobal_(g.kind) ? globalCaches() : std::vector<CachePtr>{});
      if (indexOf(current_, g.kind) < 0) {
        takeOutOfReserve(cache);
        current_.push_back({g.kind, cache});
      }
      if (!wasCurrent) progress->attachChild(static_cast<lang::Int>(i), cache->progressManager());
    }
    return progress;
  }

  std::shared_ptr<common::progress::ProgressManager> changeGroups(const std::vector<Kind>& keep,
                                                                  const std::vector<Group>& add) {
    std::vector<Entry> kept;
    std::vector<CachePtr> dropped;
    for (Entry& e : current_) {
      if (std::find(keep.begin(), keep.end(), e.kind) != keep.end()) {
        kept.push_back(std::move(e));
      } else {
        dropped.push_back(e.cache);
      }
    }
    current_ = std::move(kept);
    for (const CachePtr& c : dropped) c->dispose();
    return addGroups(add);
  }

  void reset(const std::vector<Kind>& kinds) {
    std::vector<Entry> next = found(kinds);
    std::vector<CachePtr> others;
    for (const std::vector<Entry>* list : {&current_, &reserved_}) {
      for (const Entry& e : *list) {
        if (!contains(next, e.cache)) others.push_back(e.cache);
      }
    }
    current_ = std::move(next);
    reserved_.clear();
    for (const CachePtr& c : others) c->dispose();
  }

  void reserveReset(const std::vector<Kind>& kinds) {
    std::vector<Entry> next = found(kinds);
    for (Entry& e : current_) {
      if (!contains(next, e.cache)) reserved_.push_back(std::move(e));
    }
    current_ = std::move(next);
    std::erase_if(reserved_, [&](const Entry& e) { return contains(current_, e.cache); });
  }

  void dispose() {
    std::vector<Entry> all = std::move(current_);
    all.insert(all.end(), std::make_move_iterator(reserved_.begin()), std::make_move_iterator(reserved_.end()));
    current_.clear();
    reserved_.clear();
    for (const Entry& e : all) e.cache->dispose();
  }

  // The cache of an equal kind: current, else reserved, else null.
  CachePtr getCache(const Kind& kind) const {
    if (const lang::Int i = indexOf(current_, kind); i >= 0) return current_[static_cast<std::size_t>(i)].cache;
    if (const lang::Int i = indexOf(reserved_, kind); i >= 0) return reserved_[static_cast<std::size_t>(i)].cache;
    return nullptr;
  }

  CachePtr getOrAddCache(const Kind& kind, const std::vector<Kind>& shareWith) {
    if (CachePtr cache = getCache(kind)) return cache;
    std::vector<CachePtr> shared = globalCaches();
    for (const Kind& k : shareWith) {
      if (CachePtr c = getCache(k)) shared.push_back(c);
    }
    CachePtr cache = resolver_(emptyBuilder_(), std::move(shared));
    current_.push_back({kind, cache});
    return cache;
  }

  std::vector<CachePtr> assetCaches() const { return cachesOf(current_); }
  std::vector<Kind> assetCacheKeys() const {
    std::vector<Kind> out;
    for (const Entry& e : current_) out.push_back(e.kind);
    return out;
  }
  std::vector<CachePtr> reservedResetAssetCaches() const { return cachesOf(reserved_); }
  const std::string& name() const noexcept { return name_; }

 private:
  struct Entry {
    Kind kind;
    CachePtr cache;
  };

  static lang::Int indexOf(const std::vector<Entry>& list, const Kind& kind) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == kind) return static_cast<lang::Int>(i);
    }
    return -1;
  }
  static bool contains(const std::vector<Entry>& list, const CachePtr& cache) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.cache == cache; });
  }
  static std::vector<CachePtr> cachesOf(const std::vector<Entry>& list) {
    std::vector<CachePtr> out;
    for (const Entry& e : list) out.push_back(e.cache);
    return out;
  }
  // The caches found for the kinds, in the kinds' order, each once.
  std::vector<Entry> found(const std::vector<Kind>& kinds) const {
    std::vector<Entry> out;
    for (const Kind& k : kinds) {
      CachePtr c = getCache(k);
      if (c && !contains(out, c)) out.push_back({k, c});
    }
    return out;
  }
  std::vector<CachePtr> globalCaches() const {
    std::vector<CachePtr> out;
    for (const Entry& e : current_) {
      if (isGlobal_(e.kind)) out.push_back(e.cache);
    }
    return out;
  }
  void takeOutOfReserve(const CachePtr& cache) {
    std::erase_if(reserved_, [&](const Entry& e) { return e.cache == cache; });
  }

  std::string name_;
  Resolver resolver_;
  KindTest isGlobal_;
  KindTest isAfterGlobal_;
  std::function<std::shared_ptr<Builder>()> emptyBuilder_;
  std::vector<Entry> current_;
  std::vector<Entry> reserved_;
};

}  // namespace vavuzav::asset
