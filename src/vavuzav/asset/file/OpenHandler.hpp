#pragma once
// Listens for the completion of one asynchronous whole-file open of a
// counted stream: reads every byte, closes the stream, stops listening,
// decodes at once and hands the result over once the render context is
// valid. An input/output error of the open closes the stream and passes
// the platform's error on from the event.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/file/File.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"

namespace vavuzav::asset::file {

class OpenHandler {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Decode = std::function<std::function<void()>(Bytes& bytes)>;

  // Opens `file` for reading through a new counted stream and listens.
  static void open(const platform::file::File& file, Decode decode);

 private:
  OpenHandler(std::shared_ptr<FileStreamWithCounter> stream, Decode decode)
      : stream_(std::move(stream)), decode_(std::move(decode)) {}
  void complete();
  void failed(const platform::file::FileIoError& error);
  void stopListening();

  std::shared_ptr<FileStreamWithCounter> stream_;
  Decode decode_;
  int completeId_ = 0;
  int errorId_ = 0;
};

}  // namespace vavuzav::asset::file
