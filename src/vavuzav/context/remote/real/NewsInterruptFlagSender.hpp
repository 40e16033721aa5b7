#pragma once
// Carries the news-interrupt flag of every successful reply's header into
// the logic: the instant input NewsInterruptFlag with SetFlag of the flag,
// also when the header had none (the logic then keeps a pending flag).
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::remote::real {

class NewsInterruptFlagSender {
 public:
  explicit NewsInterruptFlagSender(input::HookEntrancePtr<SectionCommand> root) : root_(std::move(root)) {}
  void send(const lang::Option<lang::Int>& flag) const;

 private:
  input::HookEntrancePtr<SectionCommand> root_;
};

}  // namespace vavuzav::context::remote::real
