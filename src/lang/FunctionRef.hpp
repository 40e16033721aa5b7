#pragma once
// FunctionRef<R(A...)>: a call to a callable that outlives the call,
// without owning or copying it (no allocation, unlike std::function). Used
// where a value is handed to a caller-given step, such as a payload wrapped
// into an enumeration whose definition the caller does not include.
#include <memory>
#include <type_traits>
#include <utility>

namespace lang {

template <class Sig>
class FunctionRef;

template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, A...>)
  FunctionRef(F&& f) noexcept  // NOLINT: a callable converts
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, A... a) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...);
        }) {}

  R operator()(A... a) const { return call_(object_, std::forward<A>(a)...); }

 private:
  void* object_;
  R (*call_)(void*, A...);
};

}  // namespace lang
