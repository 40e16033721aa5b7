#pragma once
// The crash-report facility's stand-in: keeps the last server error,
// formats an error by its description, and writes crash logs as log lines
// (without the record log, which is long and may hold player data).
#include <memory>

#include "vavuzav/context/crash/CrashUtil.hpp"

namespace vavuzav::context::standin {

class StandInCrashUtil final : public crash::CrashUtil {
 public:
  void saveServerError(std::shared_ptr<const common::error::DisplayableError> error) override {
    serverError_ = std::move(error);
  }
  std::shared_ptr<const common::error::DisplayableError> getServerError() const override { return serverError_; }
  crash::FormattedError formatError(const common::error::DisplayableError& error) const override;
  void writeLog(const std::string& message, const std::string& code, const std::string& detail,
                const std::string& recordLog, lang::Int logType) override;
  void reportToServer() override {}

 private:
  std::shared_ptr<const common::error::DisplayableError> serverError_;
};

}  // namespace vavuzav::context::standin
