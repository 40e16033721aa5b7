/*
 * Walks lists front to back and returns new lists, leaving the inputs as they are. The builders
 * keep an iterator to the last node, because a forward_list can only insert after a known
 * position.
 */
#pragma once
// Operations on singly linked lists (std::forward_list).
#include <forward_list>
#include <string_view>

namespace vavuzav::common::tools {

struct ListTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.ListTools";

  template <class T, class F>
  static void iter(const std::forward_list<T>& list, F&& f) {
    for (const auto& x : list) f(x);
  }
  template <class T, class Pred>
  static bool exists(const std::forward_list<T>& list, Pred&& predicate) {
    for (const auto& x : list) {
      if (predicate(x)) return true;
    }
    return false;
  }
  template <class T, class Pred>
  static std::forward_list<T> filter(const std::forward_list<T>& list, Pred&& predicate) {
    std::forward_list<T> out;
    // before_begin() stands before the first node, so the first insertion works on an empty list;
    // insert_after returns the new node, so order is kept.
    auto tail = out.before_begin();
    for (const auto& x : list) {
      if (predicate(x)) tail = out.insert_after(tail, x);
    }
    return out;
  }
  template <class T>
  static std::forward_list<T> concat(const std::forward_list<T>& first, const std::forward_list<T>& second) {
    std::forward_list<T> out;
    auto tail = out.before_begin();
    for (const auto& x : first) tail = out.insert_after(tail, x);
    for (const auto& x : second) tail = out.insert_after(tail, x);
    return out;
  }
};

}  // namespace vavuzav::common::tools
