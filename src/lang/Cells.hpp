#pragma once
// Cells of one size cut from blocks of 64, for values made often and kept
// long (a logway's value, an invitation held by its input): where nothing
// is freed for a long time, each value's allocation was a search of the
// heap's free space that cost as much as making the value. A freed cell
// waits for the next value of its size, whichever thread makes it: the
// cells of a size are one list under a small lock (held for a few
// instructions, so a thread that finds it taken yields until it is free),
// so values made on one thread and freed on another are reused, not piled
// up on the freeing thread. Blocks are kept for the program's life; the
// memory held is the most values of that size ever alive at once.
//
// Under the address sanitizer the cells are the heap's own, so that a value
// read after it was freed is still caught.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <thread>

namespace lang {

namespace cells {

// Room for `bytes` aligned to `align`, never given back.
void* newBlock(std::size_t bytes, std::size_t align);

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

template <std::size_t Size, std::size_t Align>
class Cells {
 public:
  static void* take() {
    if constexpr (!kPooled) {
      return ::operator new(Size, std::align_val_t{kAlign});
    } else {
      const Lock lock;
      if (state_.free != nullptr) {
        Free* const cell = state_.free;
        state_.free = cell->next;
        return cell;
      }
      if (state_.left == 0) {
        state_.next = static_cast<std::byte*>(newBlock(kCell * kPerBlock, kAlign));
        state_.left = kPerBlock;
      }
      void* const cell = state_.next;
      state_.next += kCell;
      --state_.left;
      return cell;
    }
  }
  static void give(void* cell) noexcept {
    if constexpr (!kPooled) {
      ::operator delete(cell, std::align_val_t{kAlign});
    } else {
      const Lock lock;
      state_.free = ::new (cell) Free{state_.free};
    }
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kAlign = std::max(Align, alignof(Free));
  static constexpr std::size_t kCell = (std::max(Size, sizeof(Free)) + kAlign - 1) / kAlign * kAlign;
  static constexpr std::size_t kPerBlock = 64;
  struct State {
    std::atomic_flag busy;
    Free* free = nullptr;
    std::byte* next = nullptr;
    std::size_t left = 0;
  };
  // Made before any code runs (constant initialisation), so a value made
  // by another static's constructor finds it ready.
  static constinit inline State state_{};
  class Lock {
   public:
    Lock() noexcept {
      while (state_.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { state_.busy.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  };
};

}  // namespace cells

// An allocator over the cells, for std::allocate_shared.
template <class T>
struct CellAllocator {
  using value_type = T;

  CellAllocator() = default;
  template <class U>
  CellAllocator(const CellAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor): rebinding

  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(cells::Cells<sizeof(T), alignof(T)>::take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1) {
      std::allocator<T>().deallocate(p, n);
      return;
    }
    cells::Cells<sizeof(T), alignof(T)>::give(p);
  }
  template <class U>
  bool operator==(const CellAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace lang
