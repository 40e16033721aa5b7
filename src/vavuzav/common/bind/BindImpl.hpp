/*
 * Gives every bound callable the same storage and call path through BindImplBase, while the
 * BindImplN_M structs only fix the argument counts. Making one runs a deduction guide, which picks
 * the stored types, and then the inherited constructor, which moves the target and bound values
 * into place. A later call goes through execute or the call operator into call, which unpacks the
 * stored values ahead of the new arguments. The bound values stay in the object, so it can be
 * called repeatedly.
 */
#pragma once
// Bound callables: a target function held with its first arguments, fixed
// when the callable is made, and called later with the remaining ones.
// BindImplN_M holds a target of N arguments with its first N - M bound and
// takes M at the call:
//
//   auto cmp = BindImpl3_2(byOrder, order);      // cmp(a, b) calls byOrder(order, a, b)
//   auto dispose = BindImpl2_0(&Node::remove, parent, child);  // a method with its object
//
// execute (or the call operator) passes the bound values first, in order,
// then the call's arguments, and returns the target's result. Bound values
// are stored as copies made when the callable is made: later changes to the
// caller's variable are not seen, while objects held by std::shared_ptr are
// shared, so changes to their contents are. A C string is stored as a
// std::string. Every shape converts to the std::function of its call.
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vavuzav::common::bind {

namespace detail {

// Chooses how a bound argument is kept; types without a specialization below are kept as they are.
// Only the deduction guides apply this mapping, so a shape written with explicit template
// arguments bypasses it.
template <class T>
struct Stored {
  using type = T;
};
// Owning the text lets the callable outlive the caller's buffer. The pointer must not be null,
// since a std::string is built from it, and the target receives a std::string, so its parameter
// has to accept one.
template <>
struct Stored<const char*> {
  using type = std::string;
};
// A writable buffer needs its own specialization, as char* is a different type from const char*.
// Overwriting the buffer after binding does not change the stored text.
template <>
struct Stored<char*> {
  using type = std::string;
};
template <class T>
using StoredT = typename Stored<T>::type;

// N is the target's full argument count and M the number left for the call. For a method, the
// object counts as one of the N arguments.
template <std::size_t N, std::size_t M, class F, class... Bound>
class BindImplBase {
  // BindImpl3_2 binds one value: 1 + 2 = 3. A shape whose counts disagree, or that binds nothing,
  // stops the build here.
  static_assert(sizeof...(Bound) + M == N && sizeof...(Bound) > 0, "a bound callable binds its first N - M arguments");

 public:
  // Arguments arrive by value and are moved on, so binding an lvalue costs one copy and a
  // temporary needs none.
  explicit BindImplBase(F func, Bound... args) : func_(std::move(func)), args_(std::move(args)...) {}

  // The constraint checks only how many arguments are given; one of the wrong type fails later,
  // inside call. On a const callable the target sees the bound values as const, so a target taking
  // one by non-const reference does not compile here.
  template <class... Rest>
  requires(sizeof...(Rest) == M) decltype(auto) execute(Rest&&... rest) const {
    return call(*this, std::forward<Rest>(rest)...);
  }
  // On a non-const callable the target may change a bound value through a reference, and the next
  // call sees the change.
  template <class... Rest>
  requires(sizeof...(Rest) == M) decltype(auto) execute(Rest&&... rest) {
    return call(*this, std::forward<Rest>(rest)...);
  }
  // The call operators mirror the execute pair, so both ways of calling behave alike; a change to
  // one pair belongs in the other too.
  template <class... Rest>
  requires(sizeof...(Rest) == M) decltype(auto) operator()(Rest&&... rest) const {
    return call(*this, std::forward<Rest>(rest)...);
  }
  template <class... Rest>
  requires(sizeof...(Rest) == M) decltype(auto) operator()(Rest&&... rest) {
    return call(*this, std::forward<Rest>(rest)...);
  }

 private:
  // Self is deduced as const or non-const, so one body serves all four entry points. The
  // decltype(auto) results pass a returned reference through unchanged; a reference to a bound
  // value stays valid only while this callable exists.
  template <class Self, class... Rest>
  static decltype(auto) call(Self& self, Rest&&... rest) {
    return std::apply(
        [&](auto&... bound) -> decltype(auto) {
          // Bound values are passed as lvalues and never moved out, which is what allows another
          // call. The call's own arguments are forwarded, so a temporary can still be moved into
          // the target. std::invoke also accepts a method pointer, with the first bound value as
          // its object, held directly, by pointer or by std::shared_ptr.
          return std::invoke(self.func_, bound..., std::forward<Rest>(rest)...);
        },
        self.args_);
  }

  F func_;
  // Kept in the target's parameter order. Copying the callable copies these too, so a move-only
  // value prevents conversion to std::function, which needs a copyable target.
  std::tuple<Bound...> args_;
};

}  // namespace detail

// With M at 0 everything is bound and the call takes no arguments. The inherited constructor is
// all a shape needs, as it adds no state of its own.
template <class F, class A1>
struct BindImpl1_0 : detail::BindImplBase<1, 0, F, A1> {
  using detail::BindImplBase<1, 0, F, A1>::BindImplBase;
};
// The guide takes its parameters by value, so a string literal arrives as const char* and is then
// stored as std::string, and a function name becomes a function pointer. Each shape needs such a
// guide to route its bound types through StoredT.
template <class F, class A1>
BindImpl1_0(F, A1) -> BindImpl1_0<F, detail::StoredT<A1>>;
template <class F, class A1, class A2>
struct BindImpl2_0 : detail::BindImplBase<2, 0, F, A1, A2> {
  using detail::BindImplBase<2, 0, F, A1, A2>::BindImplBase;
};
template <class F, class A1, class A2>
BindImpl2_0(F, A1, A2) -> BindImpl2_0<F, detail::StoredT<A1>, detail::StoredT<A2>>;
// The one bound value goes first: f bound with a and called with x runs f(a, x).
template <class F, class A1>
struct BindImpl2_1 : detail::BindImplBase<2, 1, F, A1> {
  using detail::BindImplBase<2, 1, F, A1>::BindImplBase;
};
template <class F, class A1>
BindImpl2_1(F, A1) -> BindImpl2_1<F, detail::StoredT<A1>>;
template <class F, class A1, class A2, class A3>
struct BindImpl3_0 : detail::BindImplBase<3, 0, F, A1, A2, A3> {
  using detail::BindImplBase<3, 0, F, A1, A2, A3>::BindImplBase;
};
template <class F, class A1, class A2, class A3>
BindImpl3_0(F, A1, A2, A3) -> BindImpl3_0<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>>;
template <class F, class A1, class A2>
struct BindImpl3_1 : detail::BindImplBase<3, 1, F, A1, A2> {
  using detail::BindImplBase<3, 1, F, A1, A2>::BindImplBase;
};
template <class F, class A1, class A2>
BindImpl3_1(F, A1, A2) -> BindImpl3_1<F, detail::StoredT<A1>, detail::StoredT<A2>>;
// Suits comparison callbacks: the bound value selects the rule and the call supplies the two items
// to compare.
template <class F, class A1>
struct BindImpl3_2 : detail::BindImplBase<3, 2, F, A1> {
  using detail::BindImplBase<3, 2, F, A1>::BindImplBase;
};
template <class F, class A1>
BindImpl3_2(F, A1) -> BindImpl3_2<F, detail::StoredT<A1>>;
template <class F, class A1, class A2, class A3, class A4>
struct BindImpl4_0 : detail::BindImplBase<4, 0, F, A1, A2, A3, A4> {
  using detail::BindImplBase<4, 0, F, A1, A2, A3, A4>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4>
BindImpl4_0(F, A1, A2, A3, A4)
    -> BindImpl4_0<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>, detail::StoredT<A4>>;
template <class F, class A1, class A2, class A3>
struct BindImpl4_1 : detail::BindImplBase<4, 1, F, A1, A2, A3> {
  using detail::BindImplBase<4, 1, F, A1, A2, A3>::BindImplBase;
};
template <class F, class A1, class A2, class A3>
BindImpl4_1(F, A1, A2, A3) -> BindImpl4_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>>;
template <class F, class A1, class A2>
struct BindImpl4_2 : detail::BindImplBase<4, 2, F, A1, A2> {
  using detail::BindImplBase<4, 2, F, A1, A2>::BindImplBase;
};
template <class F, class A1, class A2>
BindImpl4_2(F, A1, A2) -> BindImpl4_2<F, detail::StoredT<A1>, detail::StoredT<A2>>;
// Binds one value and leaves three: f bound with a and called with x, y, z runs f(a, x, y, z).
template <class F, class A1>
struct BindImpl4_3 : detail::BindImplBase<4, 3, F, A1> {
  using detail::BindImplBase<4, 3, F, A1>::BindImplBase;
};
template <class F, class A1>
BindImpl4_3(F, A1) -> BindImpl4_3<F, detail::StoredT<A1>>;
template <class F, class A1, class A2, class A3, class A4, class A5>
struct BindImpl5_0 : detail::BindImplBase<5, 0, F, A1, A2, A3, A4, A5> {
  using detail::BindImplBase<5, 0, F, A1, A2, A3, A4, A5>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5>
BindImpl5_0(F, A1, A2, A3, A4, A5) -> BindImpl5_0<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>,
                                                  detail::StoredT<A4>, detail::StoredT<A5>>;
template <class F, class A1, class A2, class A3, class A4>
struct BindImpl5_1 : detail::BindImplBase<5, 1, F, A1, A2, A3, A4> {
  using detail::BindImplBase<5, 1, F, A1, A2, A3, A4>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4>
BindImpl5_1(F, A1, A2, A3, A4)
    -> BindImpl5_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>, detail::StoredT<A4>>;
// Three bound and two open arguments make five; the open ones are always the target's last two.
template <class F, class A1, class A2, class A3>
struct BindImpl5_2 : detail::BindImplBase<5, 2, F, A1, A2, A3> {
  using detail::BindImplBase<5, 2, F, A1, A2, A3>::BindImplBase;
};
template <class F, class A1, class A2, class A3>
BindImpl5_2(F, A1, A2, A3) -> BindImpl5_2<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>>;
template <class F, class A1, class A2, class A3, class A4, class A5, class A6>
struct BindImpl6_0 : detail::BindImplBase<6, 0, F, A1, A2, A3, A4, A5, A6> {
  using detail::BindImplBase<6, 0, F, A1, A2, A3, A4, A5, A6>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5, class A6>
BindImpl6_0(F, A1, A2, A3, A4, A5, A6) -> BindImpl6_0<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>,
                                                      detail::StoredT<A4>, detail::StoredT<A5>, detail::StoredT<A6>>;
template <class F, class A1, class A2, class A3, class A4, class A5>
struct BindImpl6_1 : detail::BindImplBase<6, 1, F, A1, A2, A3, A4, A5> {
  using detail::BindImplBase<6, 1, F, A1, A2, A3, A4, A5>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5>
BindImpl6_1(F, A1, A2, A3, A4, A5) -> BindImpl6_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>,
                                                  detail::StoredT<A4>, detail::StoredT<A5>>;
template <class F, class A1, class A2, class A3, class A4>
struct BindImpl6_2 : detail::BindImplBase<6, 2, F, A1, A2, A3, A4> {
  using detail::BindImplBase<6, 2, F, A1, A2, A3, A4>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4>
BindImpl6_2(F, A1, A2, A3, A4)
    -> BindImpl6_2<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>, detail::StoredT<A4>>;
// From seven arguments upward, only the shape leaving one argument open is defined. Another
// combination needs its own struct and guide, with the numbers in the base matching the count of
// bound types.
template <class F, class A1, class A2, class A3, class A4, class A5, class A6>
struct BindImpl7_1 : detail::BindImplBase<7, 1, F, A1, A2, A3, A4, A5, A6> {
  using detail::BindImplBase<7, 1, F, A1, A2, A3, A4, A5, A6>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5, class A6>
BindImpl7_1(F, A1, A2, A3, A4, A5, A6) -> BindImpl7_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>,
                                                      detail::StoredT<A4>, detail::StoredT<A5>, detail::StoredT<A6>>;
template <class F, class A1, class A2, class A3, class A4, class A5, class A6, class A7>
struct BindImpl8_1 : detail::BindImplBase<8, 1, F, A1, A2, A3, A4, A5, A6, A7> {
  using detail::BindImplBase<8, 1, F, A1, A2, A3, A4, A5, A6, A7>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5, class A6, class A7>
BindImpl8_1(F, A1, A2, A3, A4, A5, A6, A7)
    -> BindImpl8_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>, detail::StoredT<A4>,
                   detail::StoredT<A5>, detail::StoredT<A6>, detail::StoredT<A7>>;
// Eight bound values plus one at the call give the target its nine arguments.
template <class F, class A1, class A2, class A3, class A4, class A5, class A6, class A7, class A8>
struct BindImpl9_1 : detail::BindImplBase<9, 1, F, A1, A2, A3, A4, A5, A6, A7, A8> {
  using detail::BindImplBase<9, 1, F, A1, A2, A3, A4, A5, A6, A7, A8>::BindImplBase;
};
template <class F, class A1, class A2, class A3, class A4, class A5, class A6, class A7, class A8>
BindImpl9_1(F, A1, A2, A3, A4, A5, A6, A7, A8)
    -> BindImpl9_1<F, detail::StoredT<A1>, detail::StoredT<A2>, detail::StoredT<A3>, detail::StoredT<A4>,
                   detail::StoredT<A5>, detail::StoredT<A6>, detail::StoredT<A7>, detail::StoredT<A8>>;

}  // namespace vavuzav::common::bind
