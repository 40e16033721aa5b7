#pragma once
// One layer's caches of asset groups (leading logic, following logic, view,
// sound): the current caches, in the order their groups were added, and the
// reserved ones that a deferred reset set aside (they keep answering behind
// the current ones until the next reset disposes them). A cache is made by
// the layer's resolver from a group's path builder, over the current global
// caches when the group comes after them.
//
//   addGroups(groups)        the cache of each kind (current or reserved)
//                            or a new one; appended when its kind is not
//                            current; progress: weight 1 at position i for
//                            each group whose kind was not current before
//                            the call, following its cache
//   changeGroups(keep, add)  disposes the current caches not kept, then adds
//   reset(kinds)             the caches of the kinds become the current
//                            list, in that order; every other is disposed
//   reserveReset(kinds)      the same, setting the others aside undisposed
//   getOrAddCache(kind, extraKinds)
//                            the kind's cache, or a new empty one over the
//                            global caches and the extra kinds' caches
//   getCache / existsCache   group equality over current then reserved /
//                            plain equality (==) over current only
//   getGlobalGroups, getLacked, addCache, noteLog
//
// A reserved entry leaves the reserved lists when its cache is taken up
// (by addGroups, reset or reserveReset), and the reserved entries of a
// cache that changeGroups disposes are dropped with it, so a disposed cache
// never answers through its reserved entry.
//
// A gear holder: its dispose is its gear's dispose task. Kind: a group
// kind (== and a text form); Group: `kind` and `builder`; Cache: dispose()
// (harmless when repeated) and progressManager().
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"

namespace vavuzav::asset {

template <class Kind, class Group, class Cache, class Builder>
class AssetContainerBase : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  using CachePtr = std::shared_ptr<Cache>;
  using Resolver = std::function<CachePtr(const std::shared_ptr<Builder>& builder, std::vector<CachePtr> caches)>;
  using KindTest = std::function<bool(const Kind&)>;
  using KindEquality = std::function<bool(const Kind&, const Kind&)>;
  using Progress = std::shared_ptr<common::progress::ProgressManager>;

  struct Wiring {
    // The global groups, whose caches later groups are built over, and the
    // groups built over them.
    KindTest isGlobalGroup;
    KindTest isAfterGlobal;
    // Group equality (getCache, reset, reserveReset, changeGroups).
    KindEquality equals;
    // The builder of a cache made before any paths are added to it.
    std::function<std::shared_ptr<Builder>()> emptyBuilder;
    std::shared_ptr<const lang::Clock> clock;
  };

  AssetContainerBase(std::string notePrefix, Resolver resolver, Wiring wiring)
      : notePrefix_(std::move(notePrefix)), resolver_(std::move(resolver)), w_(std::move(wiring)) {
    gear.disposeTask([this] { dispose(); });
  }
  ~AssetContainerBase() override = default;
  AssetContainerBase(const AssetContainerBase&) = delete;
  AssetContainerBase& operator=(const AssetContainerBase&) = delete;

  Progress addGroups(const std::vector<Group>& groups) {
    common::progress::ProgressManager::Weights weights;
    std::vector<bool> weighed(groups.size(), false);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (!existsCache(groups[i].kind)) {
        weights.emplace_back(static_cast<lang::Int>(i), 1.0);
        weighed[i] = true;
      }
    }
    Progress progress = weights.empty() ? common::progress::ProgressManager::createEmpty()
                                        : common::progress::ProgressManager::create(weights);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      CachePtr cache = getCache(g.kind);
      if (!cache) cache = resolver_(g.builder, w_.isAfterGlobal(g.kind) ? getGlobalGroups() : std::vector<CachePtr>{});
      if (!existsCache(g.kind)) {
        takeOutOfReserve(cache);
        addCache(g.kind, cache);
      }
      if (weighed[i]) progress->attachChild(static_cast<lang::Int>(i), cache->progressManager());
    }
    return progress;
  }

  Progress changeGroups(const std::vector<Kind>& keepKinds, const std::vector<Group>& groups) {
    std::vector<Entry> kept;
    std::vector<CachePtr> disposed;
    for (const Entry& e : current_) {
      if (has(keepKinds, e.kind)) {
        kept.push_back(e);
      } else {
        e.cache->dispose();
        disposed.push_back(e.cache);
      }
    }
    current_ = std::move(kept);
    std::erase_if(reserved_, [&](const Entry& e) { return holds(disposed, e.cache); });
    ++listChanges_;
    return addGroups(groups);
  }

  CachePtr getOrAddCache(const Kind& kind, const std::vector<Kind>& extraKinds) {
    if (CachePtr cache = getCache(kind)) return cache;
    std::vector<CachePtr> caches = getGlobalGroups();
    for (const Kind& k : extraKinds) {
      if (CachePtr c = getCache(k)) caches.push_back(c);
    }
    CachePtr cache = resolver_(w_.emptyBuilder(), std::move(caches));
    addCache(kind, cache);
    return cache;
  }

  void reserveReset(const std::vector<Kind>& kinds) {
    std::vector<Entry> kept = found(kinds);
    for (const Entry& e : current_) {
      if (hasKind(kept, e.kind)) continue;
      CachePtr c = getCache(e.kind);
      if (c && !contains(kept, c)) reserved_.push_back({e.kind, c});
    }
    current_ = std::move(kept);
    std::erase_if(reserved_, [&](const Entry& e) { return contains(current_, e.cache); });
    ++listChanges_;
  }

  void reset(const std::vector<Kind>& kinds) {
    std::vector<Entry> kept = found(kinds);
    for (const std::vector<Entry>* list : {&current_, &reserved_}) {
      for (const Entry& e : std::vector<Entry>(*list)) {
        if (!contains(kept, e.cache)) e.cache->dispose();
      }
    }
    current_ = std::move(kept);
    reserved_.clear();
    ++listChanges_;
  }

  // Disposes every cache (current, then reserved) and empties the lists. A
  // derived container does its own clean-up first, then calls this.
  virtual void dispose() {
    std::vector<Entry> all = std::move(current_);
    all.insert(all.end(), reserved_.begin(), reserved_.end());
    current_.clear();
    reserved_.clear();
    ++listChanges_;
    for (const Entry& e : all) e.cache->dispose();
  }

  // The cache of a kind of equal group: current, else reserved, else null.
  CachePtr getCache(const Kind& kind) const {
    for (const std::vector<Entry>* list : {&current_, &reserved_}) {
      for (const Entry& e : *list) {
        if (w_.equals(e.kind, kind)) return e.cache;
      }
    }
    return nullptr;
  }
  // Whether a current kind equals the kind (reserved caches do not count).
  bool existsCache(const Kind& kind) const {
    return std::any_of(current_.begin(), current_.end(), [&](const Entry& e) { return e.kind == kind; });
  }
  std::vector<CachePtr> getGlobalGroups() const {
    std::vector<CachePtr> out;
    for (const Entry& e : current_) {
      if (w_.isGlobalGroup(e.kind)) out.push_back(e.cache);
    }
    return out;
  }
  std::vector<Kind> getLacked(const std::vector<Kind>& kinds) const {
    std::vector<Kind> out;
    for (const Kind& k : kinds) {
      if (!existsCache(k)) out.push_back(k);
    }
    return out;
  }
  void addCache(const Kind& kind, CachePtr cache) {
    current_.push_back({kind, std::move(cache)});
    ++listChanges_;
  }

  // "[" + prefix + "]" + the kind's text form + ":" + the milliseconds since
  // startTime + "ms".
  void noteLog(const Kind& kind, double startTime) {
    const double now = w_.clock ? w_.clock->nowMs() : startTime;
    note_.log("[" + notePrefix_ + "]" + lang::show(kind) + ":" + lang::show(now - startTime) + "ms");
  }

  // The lists read in place, for lookups that walk them on every call.
  std::size_t assetCacheCount() const noexcept { return current_.size(); }
  const CachePtr& assetCacheAt(std::size_t i) const { return current_[i].cache; }
  const Kind& assetCacheKeyAt(std::size_t i) const { return current_[i].kind; }
  std::size_t reservedResetAssetCacheCount() const noexcept { return reserved_.size(); }
  const CachePtr& reservedResetAssetCacheAt(std::size_t i) const { return reserved_[i].cache; }
  const Kind& reservedResetAssetCacheKeyAt(std::size_t i) const { return reserved_[i].kind; }
  // A count of the changes of either list (a cache added, moved, taken
  // out, the lists cut or emptied): a lookup may keep what it found in the
  // lists while the count stands.
  std::uint64_t listChanges() const noexcept { return listChanges_; }

  std::vector<CachePtr> assetCaches() const { return cachesOf(current_); }
  std::vector<Kind> assetCacheKeys() const { return kindsOf(current_); }
  std::vector<CachePtr> reservedResetAssetCaches() const { return cachesOf(reserved_); }
  std::vector<Kind> reservedResetAssetCacheKeys() const { return kindsOf(reserved_); }
  const std::string& notePrefix() const noexcept { return notePrefix_; }
  std::string toString() const override { return "[AssetContainerBase " + notePrefix_ + "]"; }

 private:
  struct Entry {
    Kind kind;
    CachePtr cache;
  };

  bool has(const std::vector<Kind>& kinds, const Kind& kind) const {
    return std::any_of(kinds.begin(), kinds.end(), [&](const Kind& k) { return w_.equals(k, kind); });
  }
  bool hasKind(const std::vector<Entry>& list, const Kind& kind) const {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return w_.equals(e.kind, kind); });
  }
  static bool contains(const std::vector<Entry>& list, const CachePtr& cache) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.cache == cache; });
  }
  static bool holds(const std::vector<CachePtr>& list, const CachePtr& cache) {
    return std::find(list.begin(), list.end(), cache) != list.end();
  }
  static std::vector<CachePtr> cachesOf(const std::vector<Entry>& list) {
    std::vector<CachePtr> out;
    for (const Entry& e : list) out.push_back(e.cache);
    return out;
  }
  static std::vector<Kind> kindsOf(const std::vector<Entry>& list) {
    std::vector<Kind> out;
    for (const Entry& e : list) out.push_back(e.kind);
    return out;
  }
  // The caches found for the kinds (under the kinds given), in the kinds'
  // order, each once.
  std::vector<Entry> found(const std::vector<Kind>& kinds) const {
    std::vector<Entry> out;
    for (const Kind& k : kinds) {
      CachePtr c = getCache(k);
      if (c && !contains(out, c)) out.push_back({k, c});
    }
    return out;
  }
  void takeOutOfReserve(const CachePtr& cache) {
    std::erase_if(reserved_, [&](const Entry& e) { return e.cache == cache; });
    ++listChanges_;
  }

  std::string notePrefix_;
  Resolver resolver_;
  Wiring w_;
  jp::tenu::util::Note note_{{vavuzav::NoteTag::Asset}};
  std::vector<Entry> current_;
  std::vector<Entry> reserved_;
  std::uint64_t listChanges_ = 0;
};

}  // namespace vavuzav::asset
