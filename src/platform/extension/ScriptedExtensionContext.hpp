#pragma once
// The tests' and the headless runtime's extension context: it records every
// call in order, answers each function from its script (a fixed value or a
// function of the arguments; an unscripted function answers none) and
// raises statuses when told.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/extension/ExtensionContext.hpp"

namespace platform::extension {

class ScriptedExtensionContext final : public ExtensionContext {
 public:
  struct Call {
    std::string function;
    std::vector<ExtensionValue> arguments;
    bool operator==(const Call&) const = default;
  };
  using Answer = std::function<ExtensionValue(const std::vector<ExtensionValue>& arguments)>;

  ScriptedExtensionContext(std::string id, std::string type, EventQueue& queue)
      : ExtensionContext(std::move(id), std::move(type), queue) {}

  void answer(std::string function, ExtensionValue value);
  void answerWith(std::string function, Answer answer);
  // Posted like a native status: delivered at the queue's next pump.
  void raiseStatus(std::string code, std::string level) { postStatus(std::move(code), std::move(level)); }

  const std::vector<Call>& calls() const noexcept { return calls_; }
  // The names of the calls, in order.
  std::vector<std::string> functions() const;
  void clearCalls() { calls_.clear(); }

 private:
  ExtensionValue onCall(std::string_view function, const std::vector<ExtensionValue>& arguments) override;

  std::map<std::string, Answer, std::less<>> script_;
  std::vector<Call> calls_;
};

}  // namespace platform::extension
