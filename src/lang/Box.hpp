#pragma once
// Box<T>: one heap-held T with value semantics (copying copies the value).
// Lets a tagged union's payload hold its own enumeration (recursive types)
// while T is still incomplete where the payload is declared.
//
// The cell is a plain owning pointer, not a std::unique_ptr: boxes sit in
// the large generated enumerations, and unique_ptr's storage (a tuple of
// pointer and deleter) and constrained members were instantiated per boxed
// type in every file including one. As with unique_ptr, a moved-from box
// holds nothing and may only be assigned to or destroyed.
#include <utility>

namespace lang {

template <class T>
class Box {
 public:
  Box() : p_(new T()) {}
  Box(T v) : p_(new T(std::move(v))) {}  // NOLINT: implicit by design
  Box(const Box& o) : p_(new T(*o.p_)) {}
  Box(Box&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Box& operator=(const Box& o) {
    if (this != &o) {
      T* copy = new T(*o.p_);  // a throwing copy leaves this box as it was
      delete p_;
      p_ = copy;
    }
    return *this;
  }
  Box& operator=(Box&& o) noexcept {
    if (this != &o) {
      delete p_;
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  ~Box() { delete p_; }

  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_; }
  const T* operator->() const { return p_; }
  bool operator==(const Box& o) const { return *p_ == *o.p_; }

 private:
  T* p_;
};

}  // namespace lang
