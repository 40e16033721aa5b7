#pragma once
// A stored record/replay log kept in memory.
//
// The lines are kept in blocks of about 64 KB that are never moved: a log
// held in one string copied all of itself each time it doubled (a recorded
// hour is megabytes) and for a while held twice its size. The text is
// joined when it is asked for (an error report, a replay check).
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class StringReproduceLogSink final : public ReproduceLogSink {
 public:
  void restart() override {
    blocks_.clear();
    size_ = 0;
  }
  void append(std::string_view bytes) override { room(bytes.size()) += bytes; }
  // Written in place: no line is made only to be copied. The room is made
  // first, so that a line is appended whole or not at all.
  void appendLine(std::string_view head, std::string_view payload) override {
    std::string& block = room(head.size() + payload.size() + 1);
    block += head;
    block += payload;
    block += '\n';
  }
  // The log written so far.
  std::string text() const {
    std::string all;
    all.reserve(size_);
    for (const std::string& block : blocks_) all += block;
    return all;
  }
  std::size_t size() const noexcept { return size_; }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

  // The block `n` more bytes go to: the last one while they fit, else a new
  // one (a line longer than a block has one of its own).
  std::string& room(std::size_t n) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < n) {
      std::string block;
      block.reserve(std::max(n, kBlockBytes));
      blocks_.push_back(std::move(block));
    }
    size_ += n;
    return blocks_.back();
  }

  std::vector<std::string> blocks_;
  std::size_t size_ = 0;
};

}  // namespace vavuzav::context::reproduce
