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

  static std::shared_ptr<AssetMap> create(DisposeTask disposeTask = nullptr) {
    return std::make_shared<AssetMap>(Key{}, std::move(disposeTask));
  }
  AssetMap(Key, DisposeTask disposeTask) : disposeTask_(std::move(disposeTask)) {}
  AssetMap(const AssetMap&) = delete;
  AssetMap& operator=(const AssetMap&) = delete;

  // The arrival handed to the task sets the content under the key (whatever
  // entry stands there by then).
  void loadAsset(const std::string& key, std::function<void()> onComplete, const LoadingTask& task) {
    auto it = states_.find(key);
    if (it != states_.end()) {
      State& s = it->second;
      switch (s.kind) {
        case Kind::Loading:
          s.disposeRequested = false;
          s.waiters.push_back(std::move(onComplete));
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
    states_[key] = std::move(fresh);
    task(key, [self = this->shared_from_this(), key](C content) { self->setContent(key, std::move(content)); });
  }

  void setContent(const std::string& key, C content) {
    auto it = states_.find(key);
    if (it == states_.end()) AssetMapErrors::notStarted();
    State& s = it->second;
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
      applyDisposeTask(key, content);
      return;
    }
    std::vector<std::function<void()>> waiters = std::move(s.waiters);
    s = State{Kind::Loaded, {}, false, std::move(content)};
    for (auto& w : waiters) w();
  }

  bool listenLoadAsset(const std::string& key, std::function<void()> f) {
    auto it = states_.find(key);
    if (it == states_.end()) return false;
    State& s = it->second;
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

  bool exists(const std::string& key) const { return states_.count(key) != 0; }
  bool isUsable(const std::string& key) const {
    auto it = states_.find(key);
    return it != states_.end() && it->second.kind == Kind::Loaded;
  }
  // Null for an absent key.
  C getContent(const std::string& key) const {
    auto it = states_.find(key);
    if (it == states_.end()) return C{};
    return existing(it->second);
  }
  const State* state(const std::string& key) const {
    auto it = states_.find(key);
    return it == states_.end() ? nullptr : &it->second;
  }

  void disposeContent(const std::string& key) {
    auto it = states_.find(key);
    if (it == states_.end()) return;
    State& s = it->second;
    if (s.kind == Kind::Loading) {
      s.disposeRequested = true;
    } else if (s.kind == Kind::Loaded) {
      C content = std::move(s.content);
      s = State{Kind::Disposed, {}, false, C{}};
      applyDisposeTask(key, content);
    }
  }

  void add(const std::string& key, C content) {
    auto it = states_.find(key);
    if (it != states_.end() && it->second.kind != Kind::Disposed) AssetMapErrors::alreadyExists();
    states_[key] = State{Kind::Loaded, {}, false, std::move(content)};
  }

  void shiftContent(const std::string& key) {
    auto it = states_.find(key);
    if (it == states_.end()) return;
    shifted_.push_back(std::move(it->second));
    states_.erase(it);
  }
  bool remove(const std::string& key) { return states_.erase(key) != 0; }

  // Every key as by disposeContent, then the shifted contents (released
  // under the empty key). Keys stay; later arrivals are released.
  void dispose() {
    for (const std::string& key : keys()) disposeContent(key);
    std::vector<State> shifted = std::move(shifted_);
    shifted_.clear();
    for (State& s : shifted) {
      if (s.kind == Kind::Loaded) applyDisposeTask("", s.content);
    }
  }

  // The present keys, in no defined order.
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    out.reserve(states_.size());
    for (const auto& [k, s] : states_) out.push_back(k);
    return out;
  }
  std::size_t size() const noexcept { return states_.size(); }

 private:
  static const C& existing(const State& s) {
    if (s.kind == Kind::Loading) AssetMapErrors::stillLoading();
    if (s.kind == Kind::Disposed) AssetMapErrors::disposed();
    return s.content;
  }
  void applyDisposeTask(const std::string& key, const C& content) {
    if (disposeTask_) disposeTask_(key, content);
  }

  DisposeTask disposeTask_;
  std::unordered_map<std::string, State> states_;
  std::vector<State> shifted_;
};

}  // namespace vavuzav::asset
