#pragma once
// The dispatchers of one constructor name in a provider, with the index each
// was given. The counter only grows: an index is never given twice, also
// after its dispatcher has gone.
#include <cstddef>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/context/input/HookDispatcherForParent.hpp"

namespace vavuzav::context::input {

struct HookDispatcherTable {
  std::string_view name;
  std::vector<HookDispatcherForParent*> dispatchers;
  std::vector<lang::Int> indexes;
  lang::Int dispatcherIndex = 0;

  // Position of the dispatcher in the lists, or -1.
  lang::Int find(const HookDispatcherForParent& d) const noexcept {
    for (std::size_t k = 0; k < dispatchers.size(); ++k) {
      if (dispatchers[k] == &d) return static_cast<lang::Int>(k);
    }
    return -1;
  }
  // The dispatcher given the index, or null.
  HookDispatcherForParent* byIndex(lang::Int index) const noexcept {
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      if (indexes[k] == index) return dispatchers[k];
    }
    return nullptr;
  }
};

}  // namespace vavuzav::context::input
