#pragma once
// The loading state of each asset of one kind in one group's cache, by key:
//
//   absent --loadAsset--> Loading(waiters) --setContent--> Loaded(content)
//   Loaded --disposeContent--> Disposed --loadAsset--> Loading ...
//   Loading --disposeContent--> Loading(dispose requested): the content is
//   released as it arrives and the waiters never run; a loadAsset meanwhile
//   withdraws the request.
//
// Many requesters share one load: the loading task runs once per load and
// the waiters run in the order they came, after the state is written. The
// release callback (optional) runs once for every content that leaves the
// map. Errors (ClientError): 8000 reading a disposed entry, 8002 reading an
// entry still loading or an arrival for an absent key, 8001 a second
// arrival, 8009 adding over an entry that is loading or loaded.
//
// C is a nullable handle (a shared_ptr): getContent answers null for an
// absent key. Maps are made with create(): an arrival keeps its map alive,
// so a content that comes after its cache has gone is still released.
//
// Every operation reads a present key's state through used() and writes
// one through written(); AssetLruMap keeps its use order there. The raw
// reads of listenLoadAsset, disposeContent (until it writes), keys() and
// state() do not count as uses.
//
// The operations are defined below the class, not in it, so that they are
// not inline: a cache that holds maps of a few content types declares them
// `extern template` and instantiates them once in a source of its own
// (ViewAssetCacheMaps.cpp), and at -O2 the compiler then keeps to that
// declaration rather than instantiating each operation again for inlining.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vavuzav/asset/AssetMapErrors.hpp"

namespace vavuzav::asset {

template <class C>
class AssetMap : public std::enable_shared_from_this<AssetMap<C>> {
 protected:
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetMap";
  using DisposeTask = std::function<void(const std::string& key, const C& content)>;
  using Arrival = std::function<void(C content)>;
  using LoadingTask = std::function<void(const std::string& key, Arrival loaded)>;

  enum class Kind { Loading, Loaded, Disposed };
  struct State {
    Kind kind = Kind::Loading;
    std::vector<std::function<void()>> waiters;
    bool disposeRequested = false;
    C content{};
  };

  static std::shared_ptr<AssetMap> create(DisposeTask disposeTask = nullptr);
  AssetMap(Key, DisposeTask disposeTask) : disposeTask_(std::move(disposeTask)) {}
  AssetMap(const AssetMap&) = delete;
  AssetMap& operator=(const AssetMap&) = delete;
  virtual ~AssetMap() = default;

  // The arrival handed to the task sets the content under the key (whatever
  // entry stands there by then).
  void loadAsset(const std::string& key, std::function<void()> onComplete, const LoadingTask& task);
  void setContent(const std::string& key, C content);
  bool listenLoadAsset(const std::string& key, std::function<void()> f);

  bool exists(const std::string& key) const { return states_.count(key) != 0; }
  bool isUsable(const std::string& key) const;
  // Null for an absent key.
  C getContent(const std::string& key) const;
  // The raw state, or null when absent (not a use).
  const State* state(const std::string& key) const {
    const Slot* slot = find(key);
    return slot == nullptr ? nullptr : &slot->state;
  }

  void disposeContent(const std::string& key);
  void add(const std::string& key, C content);
  void shiftContent(const std::string& key);
  bool remove(const std::string& key);

  // Every key as by disposeContent, then the shifted contents (released
  // under the empty key). Keys stay; later arrivals are released.
  virtual void dispose();

  // The present keys, in no defined order.
  std::vector<std::string> keys() const;
  std::size_t size() const noexcept { return states_.size(); }

 protected:
  // One key's entry; the links thread the present keys in use order for
  // AssetLruMap (the hash nodes do not move, so the links stay valid).
  struct Slot {
    State state;
    const std::string* key = nullptr;
    mutable const Slot* older = nullptr;
    mutable const Slot* newer = nullptr;
  };

  // A present key was read (made with written(slot, true) first).
  virtual void used(const Slot&) const {}
  // A key's state was written; `fresh` when the key has just entered.
  virtual void written(Slot&, bool fresh = false) { (void)fresh; }
  // A key leaves the map.
  virtual void leaving(Slot&) {}

  Slot* find(const std::string& key) {
    auto it = states_.find(key);
    return it == states_.end() ? nullptr : &it->second;
  }
  const Slot* find(const std::string& key) const {
    auto it = states_.find(key);
    return it == states_.end() ? nullptr : &it->second;
  }
  void applyDisposeTask(const std::string& key, const C& content) {
    if (disposeTask_) disposeTask_(key, content);
  }

 private:
  static const C& existing(const State& s);
  void write(const std::string& key, State state);

  DisposeTask disposeTask_;
  std::unordered_map<std::string, Slot> states_;
  std::vector<State> shifted_;
};

template <class C>
std::shared_ptr<AssetMap<C>> AssetMap<C>::create(DisposeTask disposeTask) {
  return std::make_shared<AssetMap>(Key{}, std::move(disposeTask));
}

template <class C>
void AssetMap<C>::loadAsset(const std::string& key, std::function<void()> onComplete, const LoadingTask& task) {
  if (Slot* slot = find(key)) {
    used(*slot);
    State& s = slot->state;
    switch (s.kind) {
      case Kind::Loading:
        s.waiters.push_back(std::move(onComplete));
        // Withdrawing a pending release is a write; joining the list is not.
        if (s.disposeRequested) {
          s.disposeRequested = false;
          written(*slot);
        }
        return;
      case Kind::Loaded:
        onComplete();
        return;
      case Kind::Disposed:
        break;
    }
  }
  State fresh;
  fresh.waiters.push_back(std::move(onComplete));
  write(key, std::move(fresh));
  task(key, [self = this->shared_from_this(), key](C content) { self->setContent(key, std::move(content)); });
}

template <class C>
void AssetMap<C>::setContent(const std::string& key, C content) {
  Slot* slot = find(key);
  if (slot == nullptr) AssetMapErrors::notStarted();
  used(*slot);
  State& s = slot->state;
  switch (s.kind) {
    case Kind::Loaded:
      AssetMapErrors::alreadyLoaded(key);
    case Kind::Disposed:
      applyDisposeTask(key, content);
      return;
    case Kind::Loading:
      break;
  }
  if (s.disposeRequested) {
    s = State{Kind::Disposed, {}, false, C{}};
    written(*slot);
    applyDisposeTask(key, content);
    return;
  }
  std::vector<std::function<void()>> waiters = std::move(s.waiters);
  s = State{Kind::Loaded, {}, false, std::move(content)};
  written(*slot);
  for (auto& w : waiters) w();
}

template <class C>
bool AssetMap<C>::listenLoadAsset(const std::string& key, std::function<void()> f) {
  Slot* slot = find(key);
  if (slot == nullptr) return false;
  State& s = slot->state;
  if (s.kind == Kind::Loading && !s.disposeRequested) {
    s.waiters.push_back(std::move(f));
    return true;
  }
  if (s.kind == Kind::Loaded) {
    f();
    return true;
  }
  return false;
}

template <class C>
bool AssetMap<C>::isUsable(const std::string& key) const {
  const Slot* slot = find(key);
  if (slot == nullptr) return false;
  used(*slot);
  return slot->state.kind == Kind::Loaded;
}

template <class C>
C AssetMap<C>::getContent(const std::string& key) const {
  const Slot* slot = find(key);
  if (slot == nullptr) return C{};
  used(*slot);
  return existing(slot->state);
}

template <class C>
void AssetMap<C>::disposeContent(const std::string& key) {
  Slot* slot = find(key);
  if (slot == nullptr) return;
  State& s = slot->state;
  if (s.kind == Kind::Loading) {
    s.disposeRequested = true;
    written(*slot);
  } else if (s.kind == Kind::Loaded) {
    C content = std::move(s.content);
    s = State{Kind::Disposed, {}, false, C{}};
    written(*slot);
    applyDisposeTask(key, content);
  }
}

template <class C>
void AssetMap<C>::add(const std::string& key, C content) {
  if (Slot* slot = find(key)) {
    used(*slot);
    if (slot->state.kind != Kind::Disposed) AssetMapErrors::alreadyExists();
  }
  write(key, State{Kind::Loaded, {}, false, std::move(content)});
}

template <class C>
void AssetMap<C>::shiftContent(const std::string& key) {
  auto it = states_.find(key);
  if (it == states_.end()) return;
  leaving(it->second);
  shifted_.push_back(std::move(it->second.state));
  states_.erase(it);
}

template <class C>
bool AssetMap<C>::remove(const std::string& key) {
  auto it = states_.find(key);
  if (it == states_.end()) return false;
  leaving(it->second);
  states_.erase(it);
  return true;
}

template <class C>
void AssetMap<C>::dispose() {
  for (const std::string& key : keys()) {
    if (const Slot* slot = find(key)) used(*slot);
    disposeContent(key);
  }
  std::vector<State> shifted = std::move(shifted_);
  shifted_.clear();
  for (State& s : shifted) {
    if (s.kind == Kind::Loaded) applyDisposeTask("", s.content);
  }
}

template <class C>
std::vector<std::string> AssetMap<C>::keys() const {
  std::vector<std::string> out;
  out.reserve(states_.size());
  for (const auto& [k, s] : states_) out.push_back(k);
  return out;
}

template <class C>
const C& AssetMap<C>::existing(const State& s) {
  if (s.kind == Kind::Loading) AssetMapErrors::stillLoading();
  if (s.kind == Kind::Disposed) AssetMapErrors::disposed();
  return s.content;
}

template <class C>
void AssetMap<C>::write(const std::string& key, State state) {
  auto [it, fresh] = states_.try_emplace(key);
  it->second.state = std::move(state);
  if (fresh) it->second.key = &it->first;
  written(it->second, fresh);
}

}  // namespace vavuzav::asset
