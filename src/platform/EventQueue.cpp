#include "platform/EventQueue.hpp"

#include <utility>

namespace platform {

void EventQueue::post(Task task) { tasks_.push_back(std::move(task)); }

std::size_t EventQueue::pump() {
  std::size_t due = tasks_.size();
  std::size_t ran = 0;
  while (ran < due && !tasks_.empty()) {
    Task t = std::move(tasks_.front());
    tasks_.pop_front();
    ++ran;
    t();
  }
  return ran;
}

std::size_t EventQueue::drain(std::size_t maxRounds) {
  std::size_t rounds = 0;
  while (!tasks_.empty() && rounds < maxRounds) {
    pump();
    ++rounds;
  }
  return rounds;
}

void EventQueue::clear() noexcept {
  // The tasks die after the queue is empty: one may hold the last owner of
  // this queue.
  std::deque<Task> dropped;
  dropped.swap(tasks_);
}

}  // namespace platform
