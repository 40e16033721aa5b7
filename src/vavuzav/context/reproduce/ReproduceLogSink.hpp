#pragma once
// Where a stored record/replay log is written as it grows. A sink only ever
// appends; starting a new log discards the old one.
#include <string_view>

namespace vavuzav::context::reproduce {

class ReproduceLogSink {
 public:
  virtual ~ReproduceLogSink() = default;
  // Discards what was written and starts an empty log.
  virtual void restart() = 0;
  // Appends the bytes at the end of the log.
  virtual void append(std::string_view bytes) = 0;
};

}  // namespace vavuzav::context::reproduce
