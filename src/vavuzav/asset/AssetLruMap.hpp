#pragma once
// An AssetMap that bounds the summed size of its loaded contents: the
// present keys are kept in use order (least recently used first), and a
// trim, booked on the frame scheduler at the next tick after any write
// (one booking however many writes come before it), keeps the longest run
// of most recently used keys whose loaded sizes sum to at most maxSize and
// releases every older key (disposeContent: loaded contents now, loads in
// progress as they arrive).
//
// Uses: loadAsset, setContent, isUsable, getContent, add and dispose mark a
// present key as used; listenLoadAsset does not. A key that enters the map
// enters at the most recently used end. Writes (and the trim's own releases)
// move the key there and book a trim, so a trim that released something
// books one more, which releases nothing unless contents arrived.
//
// Sizes: the calculator's answer is cut to the signed 32-bit range (a
// 70,000 x 70,000 texture counts as the largest size, never as a negative
// one) and the sizes are summed in 64 bits. The booked trim holds the map
// weakly, and dispose() and the destructor stop it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Int.hpp"
#include "lang/IntSaturate.hpp"
#include "vavuzav/asset/AssetMap.hpp"

namespace vavuzav::asset {

template <class C>
class AssetLruMap final : public AssetMap<C> {
  using Base = AssetMap<C>;
  using typename Base::Key;
  using typename Base::Slot;

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetLruMap";
  using SizeCalculator = std::function<std::int64_t(const C& content)>;
  using typename Base::DisposeTask;
  using typename Base::Kind;

  static std::shared_ptr<AssetLruMap> create(lang::Int maxSize, SizeCalculator sizeCalculator,
                                             DisposeTask disposeTask = nullptr);
  AssetLruMap(Key key, lang::Int maxSize, SizeCalculator sizeCalculator, DisposeTask disposeTask)
      : Base(key, std::move(disposeTask)), maxSize_(maxSize), sizeCalculator_(std::move(sizeCalculator)) {}
  ~AssetLruMap() override { stopTrim(); }

  lang::Int maxSize() const noexcept { return maxSize_; }
  // A lower bound books a trim; a higher or equal one books nothing.
  lang::Int set_maxSize(lang::Int value) {
    if (value < maxSize_) scheduleTrimToSize();
    maxSize_ = value;
    return maxSize_;
  }
  bool willTrimToSize() const noexcept { return willTrimToSize_; }

  // Moves a present key to the most recently used end (absent keys: nothing).
  void markAsUsed(const std::string& key) {
    if (const Slot* slot = this->find(key)) moveToNewest(*slot);
  }

  void scheduleTrimToSize();
  void trimToSize();

  // The present keys, least recently used first.
  std::vector<std::string> lruContents() const;

  void dispose() override;

 protected:
  void used(const Slot& slot) const override { moveToNewest(slot); }
  void written(Slot& slot, bool fresh) override {
    if (fresh) {
      link(slot);
    } else {
      moveToNewest(slot);
    }
    scheduleTrimToSize();
  }
  void leaving(Slot& slot) override { unlink(slot); }

 private:
  std::int64_t sizeOf(const C& content) const {
    const std::int64_t size = sizeCalculator_(content);
    return lang::saturate(size);
  }
  void stopTrim() {
    if (booked_) booked_->stop();
    booked_.reset();
    willTrimToSize_ = false;
  }
  void link(const Slot& slot) const {
    slot.older = newest_;
    slot.newer = nullptr;
    if (newest_ != nullptr) newest_->newer = &slot;
    newest_ = &slot;
    if (oldest_ == nullptr) oldest_ = &slot;
  }
  void unlink(const Slot& slot) const {
    if (slot.older != nullptr) slot.older->newer = slot.newer;
    if (slot.newer != nullptr) slot.newer->older = slot.older;
    if (oldest_ == &slot) oldest_ = slot.newer;
    if (newest_ == &slot) newest_ = slot.older;
    slot.older = slot.newer = nullptr;
  }
  void moveToNewest(const Slot& slot) const {
    if (newest_ == &slot) return;
    unlink(slot);
    link(slot);
  }

  lang::Int maxSize_;
  SizeCalculator sizeCalculator_;
  bool willTrimToSize_ = false;
  std::shared_ptr<jp::tenu::util::Delay> booked_;
  mutable const Slot* oldest_ = nullptr;
  mutable const Slot* newest_ = nullptr;
};

// Defined out of the class, as AssetMap's operations, so that an
// `extern template` over one content type holds at -O2.
template <class C>
std::shared_ptr<AssetLruMap<C>> AssetLruMap<C>::create(lang::Int maxSize, SizeCalculator sizeCalculator,
                                                       DisposeTask disposeTask) {
  return std::make_shared<AssetLruMap>(Key{}, maxSize, std::move(sizeCalculator), std::move(disposeTask));
}

template <class C>
void AssetLruMap<C>::scheduleTrimToSize() {
  if (willTrimToSize_) return;
  willTrimToSize_ = true;
  std::weak_ptr<AssetLruMap> weak = std::static_pointer_cast<AssetLruMap>(this->shared_from_this());
  booked_ = jp::tenu::util::Delay::delay(
      [weak] {
        if (auto self = weak.lock()) self->trimToSize();
      },
      0);
}

template <class C>
void AssetLruMap<C>::trimToSize() {
  willTrimToSize_ = false;
  booked_.reset();
  std::int64_t total = 0;
  const Slot* cut = nullptr;
  for (const Slot* s = newest_; s != nullptr; s = s->older) {
    const std::int64_t size = s->state.kind == Kind::Loaded ? sizeOf(s->state.content) : 0;
    if (total + size > maxSize_) {
      cut = s;
      break;
    }
    total += size;
  }
  if (cut == nullptr) return;
  // Released oldest first; each release moves its key to the newest end,
  // so the keys are taken down before any of them is written.
  std::vector<std::string> released;
  for (const Slot* s = oldest_;; s = s->newer) {
    released.push_back(*s->key);
    if (s == cut) break;
  }
  for (const std::string& key : released) this->disposeContent(key);
}

template <class C>
std::vector<std::string> AssetLruMap<C>::lruContents() const {
  std::vector<std::string> out;
  for (const Slot* s = oldest_; s != nullptr; s = s->newer) out.push_back(*s->key);
  return out;
}

template <class C>
void AssetLruMap<C>::dispose() {
  Base::dispose();
  stopTrim();
}

}  // namespace vavuzav::asset
