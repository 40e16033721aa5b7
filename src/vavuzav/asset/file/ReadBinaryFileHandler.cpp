#include "vavuzav/asset/file/ReadBinaryFileHandler.hpp"

#include "vavuzav/context/activity/ActivityUtil.hpp"

namespace vavuzav::asset::file {

void ReadBinaryFileHandler::execute(int listenerId) {
  auto keep = stream;  // the stream may hold the last reference to this handler
  Bytes bytes = keep->stream().readBytes(keep->stream().bytesAvailable());
  keep->close();
  keep->stream().removeEventListener(listenerId);
  auto done = completeHandler;
  context::activity::ActivityUtil::runInActive(
      [done, bytes = std::move(bytes)]() mutable { done(lang::Some(std::move(bytes))); });
}

}  // namespace vavuzav::asset::file
