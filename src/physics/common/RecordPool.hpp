#pragma once
// The pools of released records (contacts, tree nodes) of both physics
// engines: a stack singly linked through the member Next of the records,
// reused from its head in the reverse order of release.
namespace physics::common {

// The head of the pool, taken off it (its link cleared), or null.
template <auto Next, class T>
T* popPooled(T*& head) noexcept {
  T* const record = head;
  if (record != nullptr) {
    head = record->*Next;
    record->*Next = nullptr;
  }
  return record;
}

template <auto Next, class T>
void pushPooled(T*& head, T& record) noexcept {
  record.*Next = head;
  head = &record;
}

}  // namespace physics::common
