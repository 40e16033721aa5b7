#pragma once
// The cells logways keep their values in. A logway is made for every input
// and the record log keeps it until the log is cleared, so nothing is freed
// meanwhile and each value's cell was a search of the heap's free space
// that cost as much as the rest of making the logway. Cells of one size are
// cut here from blocks of 64, and a freed cell waits for the next value
// made on the thread that freed it. Blocks are kept for the program's life
// (a cell may be freed on another thread than the one it was cut on); the
// memory held is the most values ever alive at once.
//
// Under the address sanitizer the cells are the heap's own, so that a value
// read after it was freed is still caught.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace jp::tenu::kabo::reproduce {

namespace logway_cells {

// Room for `bytes` aligned to `align`, never given back.
void* newBlock(std::size_t bytes, std::size_t align);

template <std::size_t Size, std::size_t Align>
class Cells {
 public:
  static void* take() {
    State& s = state();
    if (s.free != nullptr) {
      Free* const cell = s.free;
      s.free = cell->next;
      return cell;
    }
    if (s.left == 0) {
      s.next = static_cast<std::byte*>(newBlock(kCell * kPerBlock, kAlign));
      s.left = kPerBlock;
    }
    void* const cell = s.next;
    s.next += kCell;
    --s.left;
    return cell;
  }
  static void give(void* cell) noexcept {
    State& s = state();
    s.free = ::new (cell) Free{s.free};
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kAlign = std::max(Align, alignof(Free));
  static constexpr std::size_t kCell = (std::max(Size, sizeof(Free)) + kAlign - 1) / kAlign * kAlign;
  static constexpr std::size_t kPerBlock = 64;
  struct State {
    Free* free = nullptr;
    std::byte* next = nullptr;
    std::size_t left = 0;
  };
  static State& state() noexcept {
    thread_local State s;
    return s;
  }
};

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

}  // namespace logway_cells

// The allocator a logway's shared value is made with.
template <class T>
struct LogwayCellAllocator {
  using value_type = T;

  LogwayCellAllocator() = default;
  template <class U>
  LogwayCellAllocator(const LogwayCellAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor): rebinding

  T* allocate(std::size_t n) {
    if (!logway_cells::kPooled || n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(logway_cells::Cells<sizeof(T), alignof(T)>::take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (!logway_cells::kPooled || n != 1) {
      std::allocator<T>().deallocate(p, n);
      return;
    }
    logway_cells::Cells<sizeof(T), alignof(T)>::give(p);
  }
  template <class U>
  bool operator==(const LogwayCellAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace jp::tenu::kabo::reproduce
