/*
 * Records each call, then looks up its answer by function name; fixed values are wrapped as
 * functions so that one map serves both kinds.
 */
#include "platform/extension/ScriptedExtensionContext.hpp"

#include <utility>

namespace platform::extension {

void ScriptedExtensionContext::answer(std::string function, ExtensionValue value) {
  // Assignment replaces an earlier answer for the same function, whichever of the two methods set
  // it.
  script_[std::move(function)] = [value = std::move(value)](const std::vector<ExtensionValue>&) { return value; };
}

void ScriptedExtensionContext::answerWith(std::string function, Answer answer) {
  script_[std::move(function)] = std::move(answer);
}

std::vector<std::string> ScriptedExtensionContext::functions() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.function);
  return out;
}

ExtensionValue ScriptedExtensionContext::onCall(std::string_view function,
                                                const std::vector<ExtensionValue>& arguments) {
  // Recorded before the lookup, so unscripted calls also appear in calls().
  calls_.push_back({std::string(function), arguments});
  const auto it = script_.find(function);
  if (it == script_.end()) return {};
  return it->second(arguments);
}

}  // namespace platform::extension
