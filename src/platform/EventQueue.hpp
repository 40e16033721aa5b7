#pragma once
// Completions of the runtime's asynchronous work (file streams now; HTTP and
// sockets later) are never delivered inside the call that started the work
// nor from another thread. They are posted here and delivered when the frame
// loop pumps the queue between two frames; tests pump it by hand.
#include <cstddef>
#include <deque>
#include <functional>

namespace platform {

class EventQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // Runs, in the order posted, the tasks that were queued when the call
  // began; tasks posted meanwhile wait for the next pump. A task that throws
  // stops the pump: the exception propagates and the tasks behind it stay
  // queued. Returns how many tasks ran.
  std::size_t pump();
  // Pumps until nothing is queued or `maxRounds` pumps have run (a task
  // that keeps re-posting itself cannot hang the caller). Returns the rounds.
  std::size_t drain(std::size_t maxRounds = 1000);

  // Drops every queued task unrun. The owner of a torn-down component tree
  // calls it: a pending completion holds the storage that holds this queue,
  // a cycle that would otherwise outlive the tree.
  void clear() noexcept;

  bool empty() const noexcept { return tasks_.empty(); }
  std::size_t size() const noexcept { return tasks_.size(); }

 private:
  std::deque<Task> tasks_;
};

}  // namespace platform
