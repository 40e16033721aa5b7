/*
 * Shared bookkeeping for the task runners: run makes the progress manager and calls back into the
 * runner, which then takes tasks out and reports each completion here.
 */
#include "vavuzav/common/progress/TaskList.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::progress {

void TaskList::add(Task task) {
  if (started_) throw error::ClientError(startedCode_, startedText_);
  tasks_.push_back(std::move(task));
}

std::shared_ptr<ProgressManager> TaskList::run(const std::function<void()>& start) {
  if (started_) throw error::ClientError(startedCode_, startedText_);
  // Set before any task starts, so a task that calls add or run gets the error.
  started_ = true;
  progressManager_ = ProgressManager::create({{0, 1}});
  std::shared_ptr<ProgressManager> pm = progressManager_;
  if (tasks_.empty()) {
    progressManager_->complete(0);
  } else {
    start();
  }
  return pm;
}

TaskList::Task TaskList::take(std::size_t index) {
  Task task = std::move(tasks_[index]);
  // A moved-from std::function has an unspecified state; null surely empties it.
  tasks_[index] = nullptr;
  return task;
}

lang::Int TaskList::countCompletion() {
  ++completedCount_;
  const auto total = static_cast<lang::Int>(tasks_.size());
  // Thrown before progress is touched, so the fraction stays within 1; with four tasks the first
  // completion reports 0.25.
  if (completedCount_ > total) throw error::ClientError(overCode_, "完成处理程序调用数量多于任务数量");
  progressManager_->progress(0, static_cast<double>(completedCount_) / static_cast<double>(total));
  return completedCount_;
}

void TaskList::completeIfDone() {
  if (completedCount_ == static_cast<lang::Int>(tasks_.size())) progressManager_->complete(0);
}

}  // namespace vavuzav::common::progress
