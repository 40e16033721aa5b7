#pragma once
// Calls every function of a plain list of functions in order. The length is
// read once, before the first call, so functions appended by a call are not
// called in the same pass; a list that shrinks meanwhile ends the pass early.
#include <cstddef>
#include <utility>

namespace jp::tenu::kabo::util {

struct ListCall {
  template <class List>
  static void call(const List& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
      auto f = list[i];  // a copy: the call may change the list
      f();
    }
  }

  template <class List, class... A>
  static void withArgument(const List& list, const A&... args) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
      auto f = list[i];
      f(args...);
    }
  }
};

}  // namespace jp::tenu::kabo::util
