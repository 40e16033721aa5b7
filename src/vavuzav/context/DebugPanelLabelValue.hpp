#pragma once
// One value of a developer panel's updatable label: a function, whose
// result's text form is shown each time the label is built; any other
// value, shown by its text form; or nothing (absent), which adds nothing.
//
//   panel.addUpdatableLabel({"hp ", " / "}, {[&] { return hp; }, 10});
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "lang/Option.hpp"
#include "lang/Show.hpp"

namespace vavuzav::context {

class DebugPanelLabelValue {
 public:
  DebugPanelLabelValue() = default;
  DebugPanelLabelValue(lang::NoneT) {}  // NOLINT: none converts

  template <class F>
  requires std::invocable<F&> &&
      (!std::same_as<std::decay_t<F>, DebugPanelLabelValue>)DebugPanelLabelValue(F f)  // NOLINT: a function converts
      : text_([f = std::move(f)]() mutable { return lang::show(f()); }) {}

  template <class T>
  requires(!std::invocable<const T&>) &&
      (!std::same_as<std::decay_t<T>, DebugPanelLabelValue>)&&(!std::same_as<std::decay_t<T>, lang::NoneT>)
          DebugPanelLabelValue(const T& value)  // NOLINT: a value converts
      : text_([s = lang::show(value)] { return s; }) {}

  bool present() const noexcept { return static_cast<bool>(text_); }
  // The text the value adds now; none for an absent value.
  lang::Option<std::string> text() const { return text_ ? lang::Some(text_()) : lang::Option<std::string>(); }

 private:
  std::function<std::string()> text_;
};

}  // namespace vavuzav::context
