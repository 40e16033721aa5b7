/*
 * Each queued reply carries the alive token and the generation of its request, and runs only while
 * both still hold.
 */
#include "vavuzav/context/standin/StandInRemote.hpp"

#include <utility>

namespace vavuzav::context::standin {

StandInRemote::StandInRemote(std::string name, platform::EventQueue* events)
    : StandInSection(std::move(name)), events_(events) {
  gear.disposeTask([this] { alive_.reset(); });
}

void StandInRemote::request(std::function<void()> onReply) {
  if (events_ == nullptr || !alive_) return;
  std::weak_ptr<int> alive = alive_;
  // The generation is copied at posting: a reply queued at 0 is dropped once reset makes it 1.
  events_->post([alive, this, generation = generation_, onReply = std::move(onReply)] {
    // Read through the token only: the section may be gone.
    if (alive.expired() || generation != generation_) return;
    onReply();
  });
}

}  // namespace vavuzav::context::standin
