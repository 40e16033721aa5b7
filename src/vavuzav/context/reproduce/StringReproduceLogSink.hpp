#pragma once
// A stored record/replay log kept in memory.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class StringReproduceLogSink final : public ReproduceLogSink {
 public:
  void restart() override { text_.clear(); }
  void append(std::string_view bytes) override { text_ += bytes; }
  // Written in place: no line is made only to be copied. The room is made
  // first (growing by doubling), so that a line is appended whole or not
  // at all.
  void appendLine(std::string_view head, std::string_view payload) override {
    const std::size_t needed = text_.size() + head.size() + payload.size() + 1;
    if (needed > text_.capacity()) text_.reserve(std::max(needed, 2 * text_.capacity()));
    text_ += head;
    text_ += payload;
    text_ += '\n';
  }
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

}  // namespace vavuzav::context::reproduce
