#pragma once
// A stored record/replay log kept in memory.
#include <string>
#include <string_view>

#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class StringReproduceLogSink final : public ReproduceLogSink {
 public:
  void restart() override { text_.clear(); }
  void append(std::string_view bytes) override { text_ += bytes; }
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

}  // namespace vavuzav::context::reproduce
