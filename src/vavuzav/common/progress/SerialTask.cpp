/*
 * Chains tasks through their completion callbacks: the number of completions so far is also the
 * index of the next task.
 */
#include "vavuzav/common/progress/SerialTask.hpp"

#include <utility>


namespace vavuzav::common::progress {

std::shared_ptr<SerialTask> SerialTask::create() { return std::make_shared<SerialTask>(Key{}); }

void SerialTask::add(Task task) { tasks_.add(std::move(task)); }

std::shared_ptr<ProgressManager> SerialTask::run() {
  return tasks_.run([this] { start(0); });
}

void SerialTask::start(std::size_t index) {
  Task task = tasks_.take(index);
  std::shared_ptr<SerialTask> self = shared_from_this();
  task([self] { self->onTaskComplete(); });
}

void SerialTask::onTaskComplete() {
  const lang::Int done = tasks_.countCompletion();
  // The next task may complete within its start; the check below sees that.
  if (done < static_cast<lang::Int>(tasks_.size())) start(static_cast<std::size_t>(done));
  // When later tasks complete within their start, the outer calls arrive here too; complete(0)
  // then finds the key no longer pending and returns.
  tasks_.completeIfDone();
}

}  // namespace vavuzav::common::progress
