#pragma once
// What the updater's objects run on: the thread's HTTP client, its timers
// and its file storage (whose queue receives the file streams' events).
// All three belong to the one thread the updater runs on.
#include <memory>

#include "platform/TimerService.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/http/HttpTransport.hpp"

namespace update {

struct UpdaterServices {
  platform::http::HttpTransport* http = nullptr;
  platform::TimerService* timers = nullptr;
  std::shared_ptr<platform::file::FileSystem> files;
};

}  // namespace update
