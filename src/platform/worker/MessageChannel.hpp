#pragma once
// A one-way message channel between two threads: a bounded queue behind a
// lock. The sending side sends; the receiving side learns of messages from
// its own loop (`takeNotices`: one notice per message sent since it last
// asked) and takes them one at a time. A closed channel takes nothing more.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/worker/WorkerMessage.hpp"

namespace platform::worker {

class MessageChannel {
 public:
  static constexpr std::size_t kCapacity = 64;

  static std::shared_ptr<MessageChannel> create() { return std::make_shared<MessageChannel>(); }

  // Queues the message unless the channel is full or closed; false then.
  bool trySend(WorkerMessage message);
  // Queues the message, waiting while the channel is full; false when the
  // channel is closed (before or while waiting).
  bool send(WorkerMessage message);
  bool messageAvailable() const;
  std::optional<WorkerMessage> receive();
  // Notices of messages sent since the last call.
  std::size_t takeNotices();
  void close();
  bool closed() const;

  // Called after every send, on the sender's thread, without the lock: the
  // receiving loop's wake-up.
  void setWakeUp(std::function<void()> wakeUp);

 private:
  void queued(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable roomLeft_;
  std::deque<WorkerMessage> messages_;
  std::size_t notices_ = 0;
  bool closed_ = false;
  std::shared_ptr<std::function<void()>> wakeUp_;
};

}  // namespace platform::worker
