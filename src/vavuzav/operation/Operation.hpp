#pragma once
// What the top object books for the developer overlay, by the configured
// operation kind: with the overlay disabled, the dummy operation hook;
// enabled, the overlay's logic, hook and view.
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/Enum.hpp"

namespace vavuzav::operation {

class OperationLogic;
class OperationHook;
class OperationView;

namespace Operation_ {
struct Disabled {
  std::shared_ptr<jp::tenu::kabo::reproduce::OperationHookForReproduce> hook;
  auto tie() const { return std::tie(hook); }
  bool operator==(const Disabled&) const = default;
};
struct Enabled {
  std::shared_ptr<OperationLogic> logic;
  std::shared_ptr<OperationHook> hook;
  std::shared_ptr<OperationView> view;
  auto tie() const { return std::tie(logic, hook, view); }
  bool operator==(const Enabled&) const = default;
};
}  // namespace Operation_

struct Operation : lang::Enum<Operation_::Disabled, Operation_::Enabled> {
  using Enum::Enum;
  using Disabled = Operation_::Disabled;
  using Enabled = Operation_::Enabled;
  static constexpr std::string_view kTypeName = "vavuzav.operation.Operation";
  static constexpr std::array<std::string_view, 2> kConstructors{"Disabled", "Enabled"};
};

}  // namespace vavuzav::operation
