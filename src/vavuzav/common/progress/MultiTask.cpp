/*
 * Starts tasks in the order they were added, in a loop that hands its next index to a zero delay
 * when it has to pause. Each completion callback holds the runner by shared pointer, so the runner
 * outlives its unfinished tasks, while TaskList keeps the count and the progress.
 */
#include "vavuzav/common/progress/MultiTask.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::progress {

std::shared_ptr<MultiTask> MultiTask::create(std::shared_ptr<const lang::Clock> clock) {
  return std::make_shared<MultiTask>(Key{}, std::move(clock));
}

MultiTask::MultiTask(Key, std::shared_ptr<const lang::Clock> clock) : clock_(std::move(clock)) {
  if (!clock_) throw lang::TextError("MultiTask needs a clock");
}

void MultiTask::add(Task task) { tasks_.add(std::move(task)); }

std::shared_ptr<ProgressManager> MultiTask::run() {
  return tasks_.run([this] { startFrom(0); });
}

void MultiTask::startFrom(std::size_t index) {
  const double begun = clock_->sinceStartMs();
  std::shared_ptr<MultiTask> self = shared_from_this();
  while (index < tasks_.size()) {
    // The runner lets go of a task once it is started.
    Task task = tasks_.take(index);
    task([self] { self->onTaskComplete(); });
    ++index;
    // Raised after the call, so a task that completes inside its start takes the count from 0 to
    // -1 and back to 0.
    ++onProgressCount_;
    // Tested after a start, so each call starts at least one task: the 31st open task causes a
    // pause, yet the resumed call starts another without waiting for completions.
    if (index < tasks_.size() &&
        (clock_->sinceStartMs() - begun > kStartBudgetMs || onProgressCount_ > kMaxOpenTasks)) {
      jp::tenu::util::Delay::delay([self, index] { self->startFrom(index); }, 0);
      return;
    }
  }
}

void MultiTask::onTaskComplete() {
  --onProgressCount_;
  tasks_.countCompletion();
  tasks_.completeIfDone();
}

}  // namespace vavuzav::common::progress
