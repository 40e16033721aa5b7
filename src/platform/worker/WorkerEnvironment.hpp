#pragma once
// What a background worker's thread is given by the runtime it runs in: its
// file storage (for a worker that has the main program's access to files),
// its HTTP client and where its trace lines go. Every factory runs on the
// worker's thread, when the worker starts.
#include <functional>
#include <memory>
#include <string>

#include "platform/EventQueue.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/http/HttpTransport.hpp"

namespace platform::worker {

struct WorkerEnvironment {
  // The storage over the worker's own queue (its asynchronous file work
  // completes there). None: the worker has no files.
  std::function<std::shared_ptr<file::FileSystem>(std::shared_ptr<EventQueue> workerEvents)> files;
  // None: libcurl's client.
  std::function<std::unique_ptr<http::HttpTransport>()> http;
  // The worker's trace output, called on its thread. None: standard error.
  std::function<void(const std::string& line)> trace;
};

}  // namespace platform::worker
