#pragma once
// Entrance children:
//   auto initial = HookEntranceTools::createEntranceChild<SectionCommand::InitialLoading>(hook->dispatcher());
//   initial->instant(InitialLoadingInput{...});   // logged as InitialLoading(...) with index -1
// C is a payload struct of the parent's input enumeration (one parameter,
// `value`); the general form takes any constructor function.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "vavuzav/context/input/HookEntranceChild.hpp"

namespace vavuzav::context::input {

class HookEntranceTools {
 public:
  template <class In, class Out>
  static std::shared_ptr<HookEntrance<In>> createEntranceChild(std::shared_ptr<HookEntrance<Out>> parent,
                                                               std::function<Out(In)> constructor) {
    return std::make_shared<HookEntranceChild<In, Out>>(std::move(parent), std::move(constructor));
  }
  template <class C, class Out>
  static std::shared_ptr<HookEntrance<std::remove_cvref_t<decltype(C::value)>>> createEntranceChild(
      std::shared_ptr<HookEntrance<Out>> parent) {
    using In = std::remove_cvref_t<decltype(C::value)>;
    return createEntranceChild<In, Out>(std::move(parent), [](In input) { return Out{C{std::move(input)}}; });
  }
};

}  // namespace vavuzav::context::input
