#include "vavuzav/context/remote/dummy/DummyRemoteAnswers.hpp"

#include <utility>

namespace vavuzav::context::remote::dummy {

void DummyRemoteAnswers::push(Send commonBlock, Send outcome) {
  queue_.emplace_back(frame_, std::move(commonBlock), std::move(outcome));
}

void DummyRemoteAnswers::frame() {
  ++frame_;
  // Sending may queue new answers (at the back, stamped with this frame)
  // or clear the queue: take each answer off before sending it.
  while (!queue_.empty() && queue_.front().queuedIn < frame_) {
    Answer answer = std::move(queue_.front());
    queue_.pop_front();
    if (answer.commonBlock) answer.commonBlock();
    if (answer.outcome) answer.outcome();
  }
}

}  // namespace vavuzav::context::remote::dummy
