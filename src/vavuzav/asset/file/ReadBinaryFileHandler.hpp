#pragma once
// Delivers the whole-file read of one counted stream: reads every available
// byte, closes the stream, stops listening, and calls back with the bytes
// once the render context is valid.
#include <functional>
#include <memory>

#include "lang/Option.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"

namespace vavuzav::asset::file {

class ReadBinaryFileHandler {
 public:
  ReadBinaryFileHandler(std::shared_ptr<FileStreamWithCounter> stream,
                        std::function<void(lang::Option<Bytes>)> completeHandler)
      : stream(std::move(stream)), completeHandler(std::move(completeHandler)) {}

  // The read event; `listenerId` is the listener to remove.
  void execute(int listenerId);

  std::shared_ptr<FileStreamWithCounter> stream;
  std::function<void(lang::Option<Bytes>)> completeHandler;
};

}  // namespace vavuzav::asset::file
