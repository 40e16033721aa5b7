#pragma once
// The crash handler of the runtime's uncaught-error event: it turns the
// escaped error into the list of errors the player is shown after the
// restart and asks for the restart.
#include <exception>
#include <functional>
#include <vector>

#include "vavuzav/error/ErrorInfo.hpp"

namespace vavuzav::context::crash {

class CrashHandler {
 public:
  using Restart = std::function<void(std::vector<error::ErrorInfo>)>;
  // The error's code ("C<n>" for a client error, "T<n>" for a framework
  // error, "E" otherwise) and its text become one ErrorInfo.
  static void handle(const Restart& restartOnError, std::exception_ptr error);
  static error::ErrorInfo describe(std::exception_ptr error);
};

}  // namespace vavuzav::context::crash
