#pragma once
// A stored record/replay log kept in memory.
//
// The lines are kept in blocks of about 64 KB that are never moved: a log
// held in one string copied all of itself each time it doubled (a recorded
// hour is megabytes) and for a while held twice its size. The text is
// joined when it is asked for (an error report, a replay check). A block is
// plain storage written at its end, not a string: a line is copied in
// with no string's test of its room for each of its pieces.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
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
  void append(std::string_view bytes) override { put(room(bytes.size()), bytes); }
  // Written in place: no line is made only to be copied. The room is made
  // first, so that a line is appended whole or not at all.
  void appendLine(std::string_view head, std::string_view payload) override {
    char* at = room(head.size() + payload.size() + 1);
    at = put(at, head);
    at = put(at, payload);
    *at = '\n';
  }
  // The log written so far.
  std::string text() const {
    std::string all;
    all.reserve(size_);
    for (const Block& block : blocks_) all.append(block.bytes.get(), block.size);
    return all;
  }
  std::size_t size() const noexcept { return size_; }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };

  static char* put(char* at, std::string_view bytes) noexcept {
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
  }

  // Where `n` more bytes go: the end of the last block while they fit, else
  // of a new one (a line longer than a block has one of its own).
  char* room(std::size_t n) {
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < n) {
      const std::size_t capacity = std::max(n, kBlockBytes);
      blocks_.push_back(Block{std::unique_ptr<char[]>(new char[capacity]), 0, capacity});
    }
    Block& block = blocks_.back();
    char* at = block.bytes.get() + block.size;
    block.size += n;
    size_ += n;
    return at;
  }

  std::vector<Block> blocks_;
  std::size_t size_ = 0;
};

}  // namespace vavuzav::context::reproduce
