#pragma once
// The fake server's answers, one frame after the call, as a server's reply
// would come: an operation queues its answer, and the section's per-frame
// work of the next frame (between logic steps, where replies arrive)
// delivers it: first its common block (the changed sections, through the
// gateway's root entrance), then its outcome (through the caller's
// entrance). Answers go in call order, one after the other. What an
// answer sends may queue further answers; they go a frame later again.
#include <cstdint>
#include <deque>
#include <functional>

namespace vavuzav::context::remote::dummy {

class DummyRemoteAnswers {
 public:
  using Send = std::function<void()>;

  // Either part may be empty (an operation without a common block or
  // without an outcome).
  void push(Send commonBlock, Send outcome);
  // The per-frame work: delivers every answer queued before this frame.
  void frame();
  // Drops every answer not yet delivered (the request queue's reset).
  void clear() { queue_.clear(); }
  std::size_t pending() const noexcept { return queue_.size(); }

 private:
  struct Answer {
    std::uint64_t queuedIn;
    Send commonBlock;
    Send outcome;
  };
  std::deque<Answer> queue_;
  std::uint64_t frame_ = 0;
};

}  // namespace vavuzav::context::remote::dummy
