#pragma once
// What a task runner keeps whatever order it starts its tasks in: the list
// of tasks, the one start, the progress under key 0 (completions / tasks)
// and the count of completions. The runner decides when each task starts.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"

namespace vavuzav::common::progress {

class TaskList {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.TaskList";
  // A task is started with a completion function that it calls once, without
  // arguments, when it is done.
  using Task = std::function<void(std::function<void()> done)>;

  // The runner's errors: `startedCode` with `startedText` for an add or run
  // after the start, `overCode` for more completions than tasks.
  TaskList(lang::Int startedCode, std::string_view startedText, lang::Int overCode)
      : startedCode_(startedCode), startedText_(startedText), overCode_(overCode) {}

  void add(Task task);
  // Once: the progress, complete at once without tasks; otherwise `start`
  // is called first.
  std::shared_ptr<ProgressManager> run(const std::function<void()>& start);
  // Task `index`, let go of by the list as it is started.
  Task take(std::size_t index);
  // One more completion, reported as progress; returns the new count.
  lang::Int countCompletion();
  // Completes the progress once every task has completed.
  void completeIfDone();

  std::size_t size() const noexcept { return tasks_.size(); }
  bool started() const noexcept { return started_; }
  lang::Int completedCount() const noexcept { return completedCount_; }

 private:
  lang::Int startedCode_;
  std::string startedText_;
  lang::Int overCode_;
  std::vector<Task> tasks_;
  bool started_ = false;
  std::shared_ptr<ProgressManager> progressManager_;
  lang::Int completedCount_ = 0;
};

}  // namespace vavuzav::common::progress
