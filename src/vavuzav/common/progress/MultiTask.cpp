#include "vavuzav/common/progress/MultiTask.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::progress {

std::shared_ptr<MultiTask> MultiTask::create(std::shared_ptr<const lang::Clock> clock) {
  return std::make_shared<MultiTask>(Key{}, std::move(clock));
}

MultiTask::MultiTask(Key, std::shared_ptr<const lang::Clock> clock) : clock_(std::move(clock)) {
  if (!clock_) throw lang::TextError("MultiTask needs a clock");
}

void MultiTask::add(Task task) {
  if (started_) throw error::ClientError(8520, "MultiTask已开始");
  tasks_.push_back(std::move(task));
}

std::shared_ptr<ProgressManager> MultiTask::run() {
  if (started_) throw error::ClientError(8520, "MultiTask已开始");
  started_ = true;
  progressManager_ = ProgressManager::create({{0, 1}});
  std::shared_ptr<ProgressManager> pm = progressManager_;
  if (tasks_.empty()) {
    progressManager_->complete(0);
  } else {
    startFrom(0);
  }
  return pm;
}

void MultiTask::startFrom(std::size_t index) {
  const double begun = clock_->sinceStartMs();
  std::shared_ptr<MultiTask> self = shared_from_this();
  while (index < tasks_.size()) {
    // The runner lets go of a task once it is started.
    Task task = std::move(tasks_[index]);
    tasks_[index] = nullptr;
    task([self] { self->onTaskComplete(); });
    ++index;
    ++onProgressCount_;
    if (index < tasks_.size() &&
        (clock_->sinceStartMs() - begun > kStartBudgetMs || onProgressCount_ > kMaxOpenTasks)) {
      jp::tenu::util::Delay::delay([self, index] { self->startFrom(index); }, 0);
      return;
    }
  }
}

void MultiTask::onTaskComplete() {
  ++completedCount_;
  --onProgressCount_;
  const auto total = static_cast<lang::Int>(tasks_.size());
  if (completedCount_ > total) throw error::ClientError(8521, "完成处理程序调用数量多于任务数量");
  progressManager_->progress(0, static_cast<double>(completedCount_) / static_cast<double>(total));
  if (completedCount_ == total) progressManager_->complete(0);
}

}  // namespace vavuzav::common::progress
