#pragma once
// Shared immutable values of the part-state chains: an intrusive reference
// count in the object and a handle that holds one reference. The counts are
// plain integers: every holder lives on the frame thread, and a count costs
// one increment, never an atomic operation or a separate control block.
//
//   class IntMatrix : public RefCounted<IntMatrix> { ... };
//   Ref<IntMatrix> m = Ref<IntMatrix>::make(4096, 0, 0, 4096, 0, 0);
//
// A class may give its own static releaseRef(T*) (PartState does, to free
// a chain without recursion); the handle calls T::releaseRef.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmiro::animation::parts {

template <class T>
class Ref;

template <class T>
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  // The number of handles holding the object.
  std::uint32_t referenceCount() const noexcept { return refs_; }

  // Drops one reference and deletes the object with the last.
  static void releaseRef(T* p) noexcept {
    if (--static_cast<RefCounted*>(p)->refs_ == 0) delete p;
  }

 protected:
  RefCounted() = default;
  ~RefCounted() = default;

  // Drops one reference; true when it was the last (the caller deletes).
  static bool dropRef(T* p) noexcept { return --static_cast<RefCounted*>(p)->refs_ == 0; }

 private:
  friend class Ref<T>;
  std::uint32_t refs_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  // Takes a reference to an object that handles may already hold.
  explicit Ref(T* p) noexcept : p_(p) { retain(); }
  Ref(const Ref& o) noexcept : p_(o.p_) { retain(); }
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~Ref() { release(); }

  Ref& operator=(const Ref& o) noexcept {
    T* old = p_;
    p_ = o.p_;
    retain();
    if (old != nullptr) T::releaseRef(old);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      release();
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }

  template <class... A>
  static Ref make(A&&... args) {
    return Ref(new T(std::forward<A>(args)...));
  }

  T* get() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  T* operator->() const noexcept { return p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  void reset() noexcept {
    release();
    p_ = nullptr;
  }
  // Gives up the held reference without dropping it: the caller owns it.
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

 private:
  void retain() noexcept {
    if (p_ != nullptr) ++static_cast<RefCounted<T>*>(p_)->refs_;
  }
  void release() noexcept {
    if (p_ != nullptr) T::releaseRef(p_);
  }
  T* p_ = nullptr;
};

}  // namespace velmiro::animation::parts
