#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"

#include <string>
#include <utility>

#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

namespace vavuzav::context::reproduce {

ReproduceLogWriter::ReproduceLogWriter(std::shared_ptr<ReproduceLogSink> sink) : sink_(std::move(sink)) {}

void ReproduceLogWriter::begin() {
  begun_ = false;
  count_ = 0;
  sink_->restart();
  sink_->append(ReproduceLogFormat::headerLine());
  begun_ = true;
}

void ReproduceLogWriter::append(std::string_view payload) {
  // The line is made (and checked) before anything is written.
  const std::string line = ReproduceLogFormat::entryLine(count_, payload);
  if (!begun_) begin();
  sink_->append(line);
  ++count_;
}

}  // namespace vavuzav::context::reproduce
