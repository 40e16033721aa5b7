#pragma once
// Runs tasks one after another: each starts when the previous one calls its
// completion function (from inside that call).
//
//   auto chain = SerialTask::create();
//   chain->add([](std::function<void()> done) { step1(done); });
//   std::shared_ptr<ProgressManager> pm = chain->run();  // key 0: done / tasks
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/common/progress/TaskList.hpp"

namespace vavuzav::common::progress {

class SerialTask final : public std::enable_shared_from_this<SerialTask> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.SerialTask";
  using Task = TaskList::Task;

  static std::shared_ptr<SerialTask> create();
  explicit SerialTask(Key) {}

  // ClientError 8522 once started.
  void add(Task task);
  // Once (8522 on a second call): starts the first task and returns the
  // progress; without tasks it is complete at once. More completions than
  // tasks raise ClientError 8523.
  std::shared_ptr<ProgressManager> run();

  bool started() const noexcept { return tasks_.started(); }
  lang::Int completedCount() const noexcept { return tasks_.completedCount(); }

 private:
  void start(std::size_t index);
  void onTaskComplete();

  TaskList tasks_{8522, "SerialTask已开始", 8523};
};

}  // namespace vavuzav::common::progress
