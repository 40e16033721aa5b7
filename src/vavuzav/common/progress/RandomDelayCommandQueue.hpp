#pragma once
// Hands commands on in the order they were added, each after a random number
// of updates between `minFrame` and `maxFrame` (both included), drawn from
// its own generator seeded with 234324. A command that is due waits behind an
// earlier one that is not; one with a delay of 0 or less leaves at the first
// update. The owner calls update() once per step.
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/random/Xorshift.hpp"

namespace vavuzav::common::progress {

template <class Command>
class RandomDelayCommandQueue {
 public:
  static constexpr lang::Int kSeed = 234324;

  struct CommandBook {
    Command command;
    lang::Int restFrame;
  };

  RandomDelayCommandQueue(std::function<void(const Command&)> handler, lang::Int minFrame, lang::Int maxFrame)
      : handler_(std::move(handler)), minFrame_(minFrame), maxFrame_(maxFrame), random_(kSeed) {}

  void add(Command command) {
    lang::Int delay = random_.randomRange(minFrame_, maxFrame_);
    commandQueue_.push_back(CommandBook{std::move(command), delay});
  }

  // One count-down step. Commands added by the handler wait for the next.
  void update() {
    if (commandQueue_.empty()) return;
    const std::size_t present = commandQueue_.size();
    std::size_t handed = 0;
    bool waiting = false;
    try {
      for (std::size_t i = 0; i < present; ++i) {
        CommandBook& book = commandQueue_[i];
        book.restFrame = lang::wrapSub(book.restFrame, 1);
        if (waiting || book.restFrame > 0) {
          waiting = true;
          continue;
        }
        ++handed;  // counted first: a handler that throws is not called again
        handler_(book.command);
      }
    } catch (...) {
      commandQueue_.erase(commandQueue_.begin(), commandQueue_.begin() + static_cast<std::ptrdiff_t>(handed));
      throw;
    }
    commandQueue_.erase(commandQueue_.begin(), commandQueue_.begin() + static_cast<std::ptrdiff_t>(handed));
  }

  std::size_t size() const noexcept { return commandQueue_.size(); }
  const std::deque<CommandBook>& commandQueue() const noexcept { return commandQueue_; }

 private:
  std::function<void(const Command&)> handler_;
  lang::Int minFrame_;
  lang::Int maxFrame_;
  random::Xorshift random_;
  std::deque<CommandBook> commandQueue_;
};

}  // namespace vavuzav::common::progress
