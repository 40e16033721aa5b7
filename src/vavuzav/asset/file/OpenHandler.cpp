#include "vavuzav/asset/file/OpenHandler.hpp"

#include <utility>

#include "vavuzav/context/activity/ActivityUtil.hpp"

namespace vavuzav::asset::file {

void OpenHandler::open(const platform::file::File& file, Decode decode) {
  auto stream = std::make_shared<FileStreamWithCounter>();
  // The stream's listeners hold the handler, and the handler the stream,
  // until one of the events has run.
  std::shared_ptr<OpenHandler> handler(new OpenHandler(stream, std::move(decode)));
  handler->completeId_ =
      stream->stream().addEventListener(platform::file::FileStreamEvent::Complete, [handler] { handler->complete(); });
  handler->errorId_ =
      stream->stream().addIoErrorListener([handler](const platform::file::FileIoError& e) { handler->failed(e); });
  stream->openAsync(file, platform::file::FileMode::Read);
}

void OpenHandler::stopListening() {
  stream_->stream().removeEventListener(completeId_);
  stream_->stream().removeEventListener(errorId_);
}

void OpenHandler::complete() {
  auto keep = stream_;  // the listener being run may hold the last reference to this handler
  Bytes bytes = keep->stream().readBytes(keep->stream().bytesAvailable());
  keep->close();
  auto decode = std::move(decode_);
  stopListening();
  std::function<void()> deliver = decode(bytes);
  context::activity::ActivityUtil::runInActive(std::move(deliver));
}

void OpenHandler::failed(const platform::file::FileIoError& error) {
  auto keep = stream_;
  const platform::file::FileIoError copy = error;
  stopListening();
  throw copy;
}

}  // namespace vavuzav::asset::file
