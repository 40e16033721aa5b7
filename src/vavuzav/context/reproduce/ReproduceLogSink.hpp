#pragma once
// Where a stored record/replay log is written as it grows. A sink only ever
// appends; starting a new log discards the old one.
#include <string>
#include <string_view>

namespace vavuzav::context::reproduce {

class ReproduceLogSink {
 public:
  virtual ~ReproduceLogSink() = default;
  // Discards what was written and starts an empty log.
  virtual void restart() = 0;
  // Appends the bytes at the end of the log.
  virtual void append(std::string_view bytes) = 0;
  // Appends one entry line: its head, its payload and a line feed, as one
  // append of the whole line (a sink may write the pieces in place).
  virtual void appendLine(std::string_view head, std::string_view payload) {
    std::string line;
    line.reserve(head.size() + payload.size() + 1);
    line += head;
    line += payload;
    line += '\n';
    append(line);
  }
};

}  // namespace vavuzav::context::reproduce
