#pragma once
// A test server's listening loop runs on its own thread. A stop that comes
// before the loop has started is lost (the loop then runs for ever and the
// join waits with it), so a server is handed to a test only once its loop
// runs.
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace vztest {

inline void waitUntilListening(httplib::Server& server, const std::string& who) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      server.stop();
      throw std::runtime_error(who + ": the listening loop did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace vztest
