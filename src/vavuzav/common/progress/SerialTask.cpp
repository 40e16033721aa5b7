#include "vavuzav/common/progress/SerialTask.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::progress {

std::shared_ptr<SerialTask> SerialTask::create() { return std::make_shared<SerialTask>(Key{}); }

void SerialTask::add(Task task) {
  if (started_) throw error::ClientError(8522, "SerialTask已开始");
  tasks_.push_back(std::move(task));
}

std::shared_ptr<ProgressManager> SerialTask::run() {
  if (started_) throw error::ClientError(8522, "SerialTask已开始");
  started_ = true;
  progressManager_ = ProgressManager::create({{0, 1}});
  std::shared_ptr<ProgressManager> pm = progressManager_;
  if (tasks_.empty()) {
    progressManager_->complete(0);
  } else {
    start(0);
  }
  return pm;
}

void SerialTask::start(std::size_t index) {
  Task task = std::move(tasks_[index]);
  tasks_[index] = nullptr;
  std::shared_ptr<SerialTask> self = shared_from_this();
  task([self] { self->onTaskComplete(); });
}

void SerialTask::onTaskComplete() {
  ++completedCount_;
  const auto total = static_cast<lang::Int>(tasks_.size());
  if (completedCount_ > total) throw error::ClientError(8523, "完成处理程序调用数量多于任务数量");
  progressManager_->progress(0, static_cast<double>(completedCount_) / static_cast<double>(total));
  if (completedCount_ < total) start(static_cast<std::size_t>(completedCount_));
  if (completedCount_ == total) progressManager_->complete(0);
}

}  // namespace vavuzav::common::progress
