#pragma once
// What the worker's tests share: a worker environment over a fresh
// directory of the machine (application, storage and cache directories
// below it), the worker's trace lines gathered across threads, and a wait
// that polls the main side as a frame loop would.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/LocalFileSystem.hpp"
#include "platform/worker/WorkerEnvironment.hpp"
#include "update/support/FailingFileSystem.hpp"
#include "update/support/TempDirectory.hpp"

namespace vztest::worker {

class WorkerHarness {
 public:
  WorkerHarness() {
    std::filesystem::create_directories(app());
    std::filesystem::create_directories(storage());
  }
  std::string app() const { return dir_.path() + "/app"; }
  std::string storage() const { return dir_.path() + "/storage"; }

  // Writes fail after this many opens for writing (none: never).
  void failWritesAfter(int writes) { writesLeft_->store(writes); }

  platform::worker::WorkerEnvironment environment() {
    platform::worker::WorkerEnvironment env;
    env.files = [app = app(), storage = storage(), left = writesLeft_](std::shared_ptr<platform::EventQueue> q) {
      auto local = std::make_shared<platform::file::LocalFileSystem>(std::move(q), app, storage, storage + "/cache");
      return std::make_shared<vztest::zip::FailingFileSystem>(local, left);
    };
    env.trace = [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      trace_.push_back(line);
    };
    return env;
  }
  std::vector<std::string> trace() const {
    std::lock_guard lock(mutex_);
    return trace_;
  }
  // Polls once a millisecond until done, at most ms of real time.
  static bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& done, int ms = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  vztest::zip::TempDirectory dir_;
  std::shared_ptr<std::atomic<int>> writesLeft_ = std::make_shared<std::atomic<int>>(1 << 30);
  mutable std::mutex mutex_;
  std::vector<std::string> trace_;
};

}  // namespace vztest::worker
