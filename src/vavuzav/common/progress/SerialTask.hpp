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

namespace vavuzav::common::progress {

class SerialTask final : public std::enable_shared_from_this<SerialTask> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.SerialTask";
  using Task = std::function<void(std::function<void()> done)>;

  static std::shared_ptr<SerialTask> create();
  explicit SerialTask(Key) {}

  // ClientError 8522 once started.
  void add(Task task);
  // Once (8522 on a second call): starts the first task and returns the
  // progress; without tasks it is complete at once. More completions than
  // tasks raise ClientError 8523.
  std::shared_ptr<ProgressManager> run();

  bool started() const noexcept { return started_; }
  lang::Int completedCount() const noexcept { return completedCount_; }

 private:
  void start(std::size_t index);
  void onTaskComplete();

  std::vector<Task> tasks_;
  bool started_ = false;
  std::shared_ptr<ProgressManager> progressManager_;
  lang::Int completedCount_ = 0;
};

}  // namespace vavuzav::common::progress
