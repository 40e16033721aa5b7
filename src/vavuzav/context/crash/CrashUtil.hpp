#pragma once
// The crash-report facility, as far as the input gateway needs it: the last
// server error, the code of an error, writing a crash log with the record
// log, and sending what is pending to the server. The composition root
// registers one under this interface.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/error/DisplayableError.hpp"

namespace vavuzav::context::crash {

struct FormattedError {
  std::string message;
  std::string code;
};

class CrashUtil {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.crash.CrashUtil";
  virtual ~CrashUtil() = default;
  virtual void saveServerError(std::shared_ptr<const common::error::DisplayableError> error) = 0;
  // Null when no server error was saved.
  virtual std::shared_ptr<const common::error::DisplayableError> getServerError() const = 0;
  virtual FormattedError formatError(const common::error::DisplayableError& error) const = 0;
  virtual void writeLog(const std::string& message, const std::string& code, const std::string& detail,
                        const std::string& recordLog, lang::Int logType) = 0;
  virtual void reportToServer() = 0;
};

}  // namespace vavuzav::context::crash
