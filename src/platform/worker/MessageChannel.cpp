/*
 * Passes messages between threads through a queue of at most 64. Both ways of sending end in
 * queued, which counts a notice and wakes the receiver; receive frees a place and wakes one
 * waiting sender.
 */
#include "platform/worker/MessageChannel.hpp"

#include <utility>

namespace platform::worker {

// Enter with the lock held; it returns released, so the wake-up may call the channel again. The
// shared copy keeps the function alive if setWakeUp replaces it during the call.
void MessageChannel::queued(std::unique_lock<std::mutex>& lock) {
  ++notices_;
  auto wake = wakeUp_;
  lock.unlock();
  if (wake && *wake) (*wake)();
}

bool MessageChannel::trySend(WorkerMessage message) {
  std::unique_lock lock(mutex_);
  if (closed_ || messages_.size() >= kCapacity) return false;
  messages_.push_back(std::move(message));
  queued(lock);
  return true;
}

bool MessageChannel::send(WorkerMessage message) {
  std::unique_lock lock(mutex_);
  roomLeft_.wait(lock, [&] { return closed_ || messages_.size() < kCapacity; });
  if (closed_) return false;
  messages_.push_back(std::move(message));
  queued(lock);
  return true;
}

bool MessageChannel::messageAvailable() const {
  std::lock_guard lock(mutex_);
  return !messages_.empty();
}

std::optional<WorkerMessage> MessageChannel::receive() {
  std::unique_lock lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  WorkerMessage m = std::move(messages_.front());
  messages_.pop_front();
  lock.unlock();
  roomLeft_.notify_one();
  return m;
}

// Counts sends, not waiting messages: receive and close leave it unchanged, so a notice may find
// the queue empty.
std::size_t MessageChannel::takeNotices() {
  std::lock_guard lock(mutex_);
  return std::exchange(notices_, 0);
}

void MessageChannel::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    messages_.clear();
  }
  roomLeft_.notify_all();
}

bool MessageChannel::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void MessageChannel::setWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(mutex_);
  wakeUp_ = std::make_shared<std::function<void()>>(std::move(wakeUp));
}

}  // namespace platform::worker
