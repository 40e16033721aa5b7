#pragma once
// Operations on arrays (std::vector). Unless an operation says it changes
// its array, it leaves the input alone and returns a new array; callables
// are called once per element visited, in order, and what they throw passes
// through. "Strict equality" is ==: numbers and texts by value, objects held
// by std::shared_ptr by identity (enumeration values, being values here,
// compare by value).
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/common/tools/ComparatorTools.hpp"

namespace vavuzav::common::tools {

struct ArrayTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.ArrayTools";

  // For an array sorted ascending by key (a number per element): the last
  // index whose key is at most value; none when the array is empty or value
  // is below the first key. The key is computed at index 0 and at the probed
  // indexes only.
  template <class T, class Key>
  static lang::Option<lang::Int> binarySearchIndex(const std::vector<T>& array, double value, Key&& key) {
    if (array.empty()) return lang::None;
    if (value < static_cast<double>(key(array[0]))) return lang::None;
    lang::Int lo = 0;
    auto hi = static_cast<lang::Int>(array.size() - 1);
    while (lo < hi) {
      const lang::Int mid = hi - (hi - lo) / 2;  // the upper middle
      if (static_cast<double>(key(array[static_cast<std::size_t>(mid)])) <= value) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    return lang::Some(lo);
  }
  template <class T, class Key>
  static lang::Option<T> binarySearch(const std::vector<T>& array, double value, Key&& key) {
    auto index = binarySearchIndex(array, value, std::forward<Key>(key));
    if (index.isNone()) return lang::None;
    return lang::Some(array[static_cast<std::size_t>(index.get())]);
  }

  template <class T>
  static lang::Option<T> getFirst(const std::vector<T>& array) {
    return array.empty() ? lang::Option<T>() : lang::Some(array.front());
  }
  template <class T>
  static lang::Option<T> getLast(const std::vector<T>& array) {
    return array.empty() ? lang::Option<T>() : lang::Some(array.back());
  }
  template <class T>
  static bool isEmpty(const std::vector<T>& array) {
    return array.empty();
  }
  template <class T>
  static bool isUnique(const std::vector<T>& array) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      for (std::size_t j = i + 1; j < array.size(); ++j) {
        if (array[i] == array[j]) return false;
      }
    }
    return true;
  }
  template <class T, class U>
  static bool has(const std::vector<T>& array, const U& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
  }
  // Stops at the first of values found; false when values is empty.
  template <class T, class Range>
  static bool hasAny(const std::vector<T>& array, const Range& values) {
    for (const auto& v : values) {
      if (has(array, v)) return true;
    }
    return false;
  }
  template <class T, class Pred>
  static lang::Int count(const std::vector<T>& array, Pred&& predicate) {
    lang::Int n = 0;
    for (const auto& x : array) {
      if (predicate(x)) ++n;
    }
    return n;
  }
  template <class T, class Pred>
  static bool exists(const std::vector<T>& array, Pred&& predicate) {
    for (const auto& x : array) {
      if (predicate(x)) return true;
    }
    return false;
  }
  template <class T, class Pred>
  static bool every(const std::vector<T>& array, Pred&& predicate) {
    for (const auto& x : array) {
      if (!predicate(x)) return false;
    }
    return true;
  }
  // By enumeration equality (same constructor, equal parameters); -1 when
  // absent.
  template <class E>
  static lang::Int indexOfEnum(const std::vector<E>& array, const E& value) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (array[i] == value) return static_cast<lang::Int>(i);
    }
    return -1;
  }
  template <class E>
  static bool hasEnum(const std::vector<E>& array, const E& value) {
    return indexOfEnum(array, value) >= 0;
  }
  // Appends every element of the iterable (changes the array).
  template <class T, class Range>
  static void pushAll(std::vector<T>& array, const Range& iterable) {
    for (const auto& x : iterable) array.push_back(x);
  }
  template <class T, class F>
  static auto map(const std::vector<T>& array, F&& f) {
    std::vector<std::decay_t<decltype(f(array.front()))>> out;
    out.reserve(array.size());
    for (const auto& x : array) out.push_back(f(x));
    return out;
  }
  // Same shape, f applied to every inner element.
  template <class T, class F>
  static auto map2d(const std::vector<std::vector<T>>& array, F&& f) {
    std::vector<std::vector<std::decay_t<decltype(f(std::declval<const T&>()))>>> out;
    out.reserve(array.size());
    for (const auto& row : array) out.push_back(map(row, f));
    return out;
  }
  // f(index, element).
  template <class T, class F>
  static auto mapi(const std::vector<T>& array, F&& f) {
    std::vector<std::decay_t<decltype(f(lang::Int{}, array.front()))>> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(f(static_cast<lang::Int>(i), array[i]));
    return out;
  }
  // f(element, index).
  template <class T, class F>
  static auto mapWithIndex(const std::vector<T>& array, F&& f) {
    std::vector<std::decay_t<decltype(f(array.front(), lang::Int{}))>> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(f(array[i], static_cast<lang::Int>(i)));
    return out;
  }
  template <class T, class Pred>
  static std::vector<T> filter(const std::vector<T>& array, Pred&& predicate) {
    std::vector<T> out;
    for (const auto& x : array) {
      if (predicate(x)) out.push_back(x);
    }
    return out;
  }
  // A copy sorted by the comparator (negative: first before second);
  // elements that compare equal keep their order.
  template <class T, class Comparator>
  static std::vector<T> sorted(const std::vector<T>& array, Comparator&& comparator) {
    std::vector<T> out = array;
    std::stable_sort(out.begin(), out.end(), [&](const T& a, const T& b) { return comparator(a, b) < 0; });
    return out;
  }
  template <class T>
  static std::vector<T> reversed(const std::vector<T>& array) {
    return std::vector<T>(array.rbegin(), array.rend());
  }
  // A shuffled copy. For i from 0 up, draws j in [0, i] and swaps i and j:
  // exactly one draw per element, none for fewer than two elements, so the
  // same generator state gives the same permutation and the same end state.
  template <class T>
  static std::vector<T> shuffle(const std::vector<T>& array, random::RandomNumberGenerator& generator) {
    std::vector<T> out = array;
    if (out.size() < 2) return out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const lang::Int j = generator.randomRange(0, static_cast<lang::Int>(i));
      using std::swap;
      swap(out[i], out[static_cast<std::size_t>(j)]);
    }
    return out;
  }
  template <class T>
  static void clear(std::vector<T>& array) {
    array.clear();
  }
  // Removes the element at index, closing the gap (changes the array). An
  // index outside the array removes nothing.
  template <class T>
  static void removeAt(std::vector<T>& array, lang::Int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return;
    array.erase(array.begin() + index);
  }
  template <class T, class Pred>
  static lang::Option<T> find(const std::vector<T>& array, Pred&& predicate) {
    for (const auto& x : array) {
      if (predicate(x)) return lang::Some(x);
    }
    return lang::None;
  }
  template <class T, class F>
  static void iter(const std::vector<T>& array, F&& f) {
    for (const auto& x : array) f(x);
  }
  // f(element, running value), from initial; initial for an empty array.
  template <class T, class F, class Acc>
  static Acc fold(const std::vector<T>& array, F&& f, Acc initial) {
    Acc acc = std::move(initial);
    for (const auto& x : array) acc = f(x, acc);
    return acc;
  }
  // The elements that do not occur in others; order and repeats kept.
  template <class T, class Range>
  static std::vector<T> subtract(const std::vector<T>& array, const Range& others) {
    std::vector<T> out;
    for (const auto& x : array) {
      if (std::find(std::begin(others), std::end(others), x) == std::end(others)) out.push_back(x);
    }
    return out;
  }
  // The first occurrence of each distinct element, in order.
  template <class T>
  static std::vector<T> unique(const std::vector<T>& array) {
    std::vector<T> out;
    for (const auto& x : array) {
      if (!has(out, x)) out.push_back(x);
    }
    return out;
  }
  template <class T>
  static std::vector<T> shallowClone(const std::vector<T>& array) {
    return array;
  }
  // Removes, in place, every element for which the predicate is false; the
  // predicate sees each original element once, in order.
  template <class T, class Pred>
  static void destructiveFilter(std::vector<T>& array, Pred&& predicate) {
    std::size_t i = 0;
    while (i < array.size()) {
      if (predicate(array[i])) {
        ++i;
      } else {
        array.erase(array.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  // Empties target and appends the iterable's elements (changes target).
  // The iterable may be target itself.
  template <class T, class Range>
  static void refresh(std::vector<T>& target, const Range& iterable) {
    std::vector<T> items(std::begin(iterable), std::end(iterable));
    target = std::move(items);
  }
  // The elements that occur more than once, each k - 1 times for k
  // occurrences, in the default comparison's order.
  template <class T>
  static std::vector<T> getDuplicates(const std::vector<T>& array) {
    std::vector<T> copy = sorted(array, ComparatorTools::defaultCompare);
    std::vector<T> out;
    for (std::size_t i = 1; i < copy.size(); ++i) {
      if (ComparatorTools::defaultCompare(copy[i - 1], copy[i]) == 0) out.push_back(copy[i - 1]);
    }
    return out;
  }
};

}  // namespace vavuzav::common::tools
