#pragma once
// The port of an operation answered with the text it sent (a name, a
// comment): Finished(text) on success, NgWordError(text) when the server's
// word filter refuses it.
#include <string>
#include <utility>

#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/real/EntranceOutcome.hpp"

namespace vavuzav::context::remote::real {

template <class Outcome>
class NgWordOutcome final : public EntranceOutcome<Outcome> {
 public:
  NgWordOutcome(input::HookEntrancePtr<Outcome> entrance, std::string text)
      : EntranceOutcome<Outcome>(std::move(entrance), {}), text_(std::move(text)) {}

  void answer(const ResponseData&) override { this->deliver(Outcome{typename Outcome::Finished{text_}}); }

  bool answerNgWord() override {
    this->deliver(Outcome{typename Outcome::NgWordError{text_}});
    return true;
  }

 private:
  std::string text_;
};

}  // namespace vavuzav::context::remote::real
