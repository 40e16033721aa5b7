#pragma once
// The live inputs a replay still executes: developer commands (GlobalDebug)
// and the battle view's direct battle debug operation (BattleView carrying
// Direct with the battle user command BattleDebugOperation). Every other
// live instant input is dropped during a replay in favour of its logged copy.
//
// The battle view input is looked at by constructor name through the
// enumeration shape, so the check holds whatever payloads the battle view
// input's other constructors carry; a battle view input that is not (yet)
// an enumeration is never a debug operation.
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "lang/Enum.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::reproduce {

namespace debugInput {

// Direct(battle-local index, battle user command): the command is the last
// parameter.
template <class V>
bool isBattleDebugOperation(const V& input) {
  if constexpr (lang::TaggedUnion<V>) {
    if (lang::constructorName(input) != "Direct") return false;
    return input.visit([](const auto& payload) -> bool {
      const auto fields = payload.tie();
      constexpr std::size_t n = std::tuple_size_v<std::decay_t<decltype(fields)>>;
      if constexpr (n == 0) {
        return false;
      } else {
        using Command = std::decay_t<std::tuple_element_t<n - 1, std::decay_t<decltype(fields)>>>;
        if constexpr (lang::TaggedUnion<Command>) {
          return lang::constructorName(std::get<n - 1>(fields)) == "BattleDebugOperation";
        } else {
          return false;
        }
      }
    });
  } else {
    return false;
  }
}

}  // namespace debugInput

inline bool isDebugCommand(const SectionCommand& command) {
  if (command.is<SectionCommand::GlobalDebug>()) return true;
  if (const auto* battle = command.getIf<SectionCommand::BattleView>()) {
    return debugInput::isBattleDebugOperation(battle->value);
  }
  return false;
}

}  // namespace vavuzav::context::reproduce
