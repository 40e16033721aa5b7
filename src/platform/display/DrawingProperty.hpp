#pragma once
// A drawing property of a display object (position, scale, pivot, alpha,
// visibility, blend mode, filter, mask): a value that reads as itself and,
// when assigned a different value, tells its owner that it must be drawn
// again (the owner's setRequiresRedraw). An equal value changes nothing and
// raises nothing, as the display framework's setters do.
//
//   node.alpha = 0.5;          // one notification
//   node.alpha = 0.5;          // none
//   double a = node.alpha;     // reads the value
//   node.blendMode.get().size();  // the value's own members through get()
#include <type_traits>
#include <utility>

namespace platform::display {

template <class Owner, class T>
class DrawingProperty {
 public:
  DrawingProperty(Owner& owner, T value) : owner_(&owner), value_(std::move(value)) {}
  DrawingProperty(const DrawingProperty&) = delete;

  operator const T&() const noexcept { return value_; }
  const T& get() const noexcept { return value_; }

  template <class U>
  requires std::is_assignable_v<T&, U&&> DrawingProperty& operator=(U&& value) {
    if (!(value_ == value)) {
      value_ = std::forward<U>(value);
      owner_->setRequiresRedraw();
    }
    return *this;
  }
  DrawingProperty& operator=(const DrawingProperty& other) { return *this = other.value_; }

  template <class U>
  DrawingProperty& operator+=(const U& d) {
    return *this = value_ + d;
  }
  template <class U>
  DrawingProperty& operator-=(const U& d) {
    return *this = value_ - d;
  }
  template <class U>
  DrawingProperty& operator*=(const U& d) {
    return *this = value_ * d;
  }

  // Compared as the value, with anything the value compares with.
  template <class U>
  requires(!std::is_same_v<U, DrawingProperty>) && requires(const T& t, const U& u) { t == u; }
  friend bool operator==(const DrawingProperty& p, const U& v) { return p.value_ == v; }
  friend bool operator==(const DrawingProperty& p, const DrawingProperty& q) { return p.value_ == q.value_; }
  template <class Stream>
  friend Stream& operator<<(Stream& out, const DrawingProperty& p) {
    out << p.value_;
    return out;
  }

 private:
  Owner* owner_;
  T value_;
};

}  // namespace platform::display
