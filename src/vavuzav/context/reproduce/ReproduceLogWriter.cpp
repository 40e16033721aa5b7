/*
 * Numbers payloads and hands them to the sink as lines behind one header. Both append overloads
 * make the head, begin a log if needed, write, then count; they differ in whether entryHead gets
 * the payload or a ready checksum.
 */
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"

#include <string>
#include <utility>

#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

namespace vavuzav::context::reproduce {

ReproduceLogWriter::ReproduceLogWriter(std::shared_ptr<ReproduceLogSink> sink) : sink_(std::move(sink)) {}

void ReproduceLogWriter::begin() {
  // Cleared first, so that if the sink throws here the next append begins the log again.
  begun_ = false;
  count_ = 0;
  sink_->restart();
  sink_->append(ReproduceLogFormat::headerLine());
  begun_ = true;
}

void ReproduceLogWriter::append(std::string_view payload) {
  // The line is checked (and its head made) before anything is written.
  char room[ReproduceLogFormat::kMaxHeadBytes];
  const std::string_view head = ReproduceLogFormat::entryHead(count_, payload, room);
  // count_ is 0 whenever begun_ is false, so the head made above already carries the first index.
  if (!begun_) begin();
  sink_->appendLine(head, payload);
  ++count_;
}

void ReproduceLogWriter::append(std::string_view payload, std::uint32_t checksum) {
  char room[ReproduceLogFormat::kMaxHeadBytes];
  const std::string_view head = ReproduceLogFormat::entryHead(count_, checksum, room);
  if (!begun_) begin();
  sink_->appendLine(head, payload);
  ++count_;
}

}  // namespace vavuzav::context::reproduce
