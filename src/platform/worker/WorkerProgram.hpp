#pragma once
// A program that runs inside a background worker, and what it sees of its
// runtime there. Everything runs on the worker's thread: `start` once, then
// whatever the program set up (channel listeners, timers, transfers, file
// streams) from the worker's loop until the worker is terminated, when the
// program is destroyed on that thread.
#include <memory>
#include <string>

#include "platform/file/FileSystem.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/worker/SharedProperties.hpp"
#include "platform/worker/WorkerLoop.hpp"

namespace platform::worker {

class WorkerContext {
 public:
  virtual ~WorkerContext() = default;
  virtual WorkerLoop& loop() = 0;
  virtual http::HttpTransport& http() = 0;
  // None for a worker without access to files.
  virtual std::shared_ptr<file::FileSystem> files() = 0;
  virtual SharedProperties& properties() = 0;
  virtual void trace(const std::string& line) = 0;
};

class WorkerProgram {
 public:
  virtual ~WorkerProgram() = default;
  virtual void start(WorkerContext& context) = 0;
};

}  // namespace platform::worker
