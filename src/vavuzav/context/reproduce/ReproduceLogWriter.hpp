#pragma once
// Writes a stored record/replay log (ReproduceLogFormat) to a sink, one
// entry at a time: each entry is one appended line, so writing an entry
// costs that entry alone, however long the log has grown.
//
//   ReproduceLogWriter writer(std::make_shared<StringReproduceLogSink>());
//   writer.begin();                 // a new log: the header
//   writer.append(payload);         // entry 0, 1, ...
#include <cstdint>
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class ReproduceLogWriter {
 public:
  explicit ReproduceLogWriter(std::shared_ptr<ReproduceLogSink> sink);

  // Starts a new log in the sink: the old one is discarded, the header
  // written and the entries numbered from 0 again.
  void begin();
  // Appends the payload as the next entry (begins a log first when none is
  // begun). TenuError ReproduceLogFormat::kUnstorableCode when the payload
  // cannot be stored; nothing is written then.
  void append(std::string_view payload);
  // append of a payload whose ReproduceLogFormat::checkedChecksum is
  // `checksum` (a payload written to several logs is summed once).
  void append(std::string_view payload, std::uint32_t checksum);

  lang::Int entryCount() const noexcept { return count_; }
  ReproduceLogSink& sink() const noexcept { return *sink_; }

 private:
  std::shared_ptr<ReproduceLogSink> sink_;
  bool begun_ = false;
  lang::Int count_ = 0;
};

}  // namespace vavuzav::context::reproduce
