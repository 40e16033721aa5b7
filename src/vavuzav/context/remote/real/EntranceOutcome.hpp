#pragma once
// The port of an operation whose outcome goes through a hook entrance: the
// outcome built from the reply by the operation's `build`, or read from one
// of its result codes, is sent as an instant input (dropped when the caller
// gave no entrance).
#include <functional>
#include <utility>

#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/real/OutcomePort.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::real {

template <class Outcome>
class EntranceOutcome : public OutcomePort {
 public:
  using Build = std::function<Outcome(const ResponseData&)>;

  EntranceOutcome(input::HookEntrancePtr<Outcome> entrance, Build build)
      : entrance_(std::move(entrance)), build_(std::move(build)) {}

  void answer(const ResponseData& response) override { deliver(build_(response)); }
  void answerRead(const registry::TypedSerializer& reader, const registry::TypeDescriptor& d,
                  const registry::ValueTree& tree) override {
    deliver(reader.readValue<Outcome>(d, tree));
  }

 protected:
  void deliver(Outcome outcome) {
    if (entrance_) entrance_->instant(std::move(outcome));
  }

 private:
  input::HookEntrancePtr<Outcome> entrance_;
  Build build_;
};

}  // namespace vavuzav::context::remote::real
