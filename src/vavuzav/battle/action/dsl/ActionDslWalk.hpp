#pragma once
// The walk that every reader of a program shares (the loader's search for
// named programs, the asset listing): depth first from an expression, a
// block's children in list order, an event's body, and at a command first
// the visitor on the command's payload, then the command's sub-programs
// (its expression parameters) in parameter order.
//
//   walkCommands(root, [&](const auto& command) { ... });  // one payload type per command
//
// Programs are data: the depth of one read from a file is bounded by the
// reader's nesting limit, so the recursion is too.
#include <tuple>
#include <type_traits>

#include "vavuzav/battle/action/dsl/ActionDslCommand.hpp"
#include "vavuzav/battle/action/dsl/ActionDslEvent.hpp"
#include "vavuzav/battle/action/dsl/ActionDslExpression.hpp"

namespace vavuzav::battle::action::dsl {

template <class Visitor>
void walkCommands(const ActionDslExpression& expression, Visitor&& visitor) {
  expression.visit([&](const auto& e) {
    using E = std::decay_t<decltype(e)>;
    if constexpr (std::is_same_v<E, ActionDslExpression::Block>) {
      for (const ActionDslExpression& inner : *e.value) walkCommands(inner, visitor);
    } else if constexpr (std::is_same_v<E, ActionDslExpression::Event>) {
      e.value->visit([&](const auto& event) { walkCommands(*event.body, visitor); });
    } else {
      e.value->visit([&](const auto& command) {
        visitor(command);
        std::apply(
            [&](const auto&... field) {
              auto walk = [&](const auto& f) {
                if constexpr (std::is_same_v<std::decay_t<decltype(f)>, lang::Box<ActionDslExpression>>) {
                  walkCommands(*f, visitor);
                }
              };
              (walk(field), ...);
            },
            command.tie());
      });
    }
  });
}

}  // namespace vavuzav::battle::action::dsl
