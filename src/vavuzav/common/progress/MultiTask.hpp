#pragma once
// Starts a batch of tasks together, spreading the starts over frames: after
// each start, once more than 10 ms have passed since this run of starts began
// (on the injected clock) or more than 30 started tasks are unfinished, the
// remaining starts move to the next scheduler step.
//
//   auto batch = MultiTask::create(clock);
//   batch->add([](std::function<void()> done) { load(path, done); });
//   std::shared_ptr<ProgressManager> pm = batch->run();  // key 0: done / tasks
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/common/progress/TaskList.hpp"

namespace vavuzav::common::progress {

class MultiTask final : public std::enable_shared_from_this<MultiTask> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.MultiTask";
  using Task = TaskList::Task;

  static constexpr double kStartBudgetMs = 10;
  static constexpr lang::Int kMaxOpenTasks = 30;

  static std::shared_ptr<MultiTask> create(std::shared_ptr<const lang::Clock> clock);
  MultiTask(Key, std::shared_ptr<const lang::Clock> clock);

  // ClientError 8520 once started.
  void add(Task task);
  // Once (8520 on a second call): starts the tasks and returns their
  // progress; without tasks it is complete at once. More completions than
  // tasks raise ClientError 8521.
  std::shared_ptr<ProgressManager> run();

  bool started() const noexcept { return tasks_.started(); }
  lang::Int onProgressCount() const noexcept { return onProgressCount_; }
  lang::Int completedCount() const noexcept { return tasks_.completedCount(); }

 private:
  void startFrom(std::size_t index);
  void onTaskComplete();

  std::shared_ptr<const lang::Clock> clock_;
  TaskList tasks_{8520, "MultiTask已开始", 8521};
  lang::Int onProgressCount_ = 0;
};

}  // namespace vavuzav::common::progress
