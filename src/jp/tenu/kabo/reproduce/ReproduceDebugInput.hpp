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
#include <string_view>
#include <tuple>
#include <type_traits>

#include "vavuzav/context/SectionCommand.hpp"

namespace jp::tenu::kabo::reproduce {

namespace debugInput {

template <class E>
concept NamedEnum = requires(const E& e) {
  { e.index() } -> std::convertible_to<std::size_t>;
  E::kConstructors;
};

template <class E>
std::string_view constructorOf(const E& e) {
  return E::kConstructors[e.index()];
}

// Direct(battle-local index, battle user command): the command is the last
// parameter.
template <class V>
bool isBattleDebugOperation(const V& input) {
  if constexpr (NamedEnum<V>) {
    if (constructorOf(input) != "Direct") return false;
    return input.visit([](const auto& payload) -> bool {
      const auto fields = payload.tie();
      constexpr std::size_t n = std::tuple_size_v<std::decay_t<decltype(fields)>>;
      if constexpr (n == 0) {
        return false;
      } else {
        using Command = std::decay_t<std::tuple_element_t<n - 1, std::decay_t<decltype(fields)>>>;
        if constexpr (NamedEnum<Command>) {
          return constructorOf(std::get<n - 1>(fields)) == "BattleDebugOperation";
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

inline bool isDebugCommand(const vavuzav::context::SectionCommand& command) {
  using vavuzav::context::SectionCommand;
  if (command.is<SectionCommand::GlobalDebug>()) return true;
  if (const auto* battle = command.getIf<SectionCommand::BattleView>()) {
    return debugInput::isBattleDebugOperation(battle->value);
  }
  return false;
}

}  // namespace jp::tenu::kabo::reproduce
