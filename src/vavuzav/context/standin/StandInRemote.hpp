#pragma once
// The server client's stand-in (DummyRemote, RealRemote or EmptyRemote by
// the configuration). A request's reply is posted to the runtime's event
// queue, as a transport posts its completions, and delivered when the
// queue is pumped between frames. Replies still queued when the section is
// disposed are dropped: they belong to a tree that no longer exists and
// must never reach the one built after it.
#include <functional>
#include <memory>
#include <string>

#include "platform/EventQueue.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class StandInRemote final : public StandInSection {
 public:
  StandInRemote(std::string name, platform::EventQueue* events);

  // Queues the reply; nothing is delivered inside this call.
  void request(std::function<void()> onReply);
  // The request queue's reset (the top object's resetLogicAll).
  void reset() { ++generation_; }

 private:
  platform::EventQueue* events_;
  // Expires when the section is disposed.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int generation_ = 0;
};

}  // namespace vavuzav::context::standin
