#pragma once
// One asynchronous write of one unpacked file: the file is created (or
// emptied), given all the bytes and closed; the close reports completion,
// an I/O error reports the file layer's text. The stream takes the bytes
// over (no copy) and releases them once they are written. Destroying the write stops its
// reports (the stream still finishes the file).
#include <functional>
#include <memory>
#include <string>

#include "lang/Bytes.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"

namespace update {

class ExtratInfo {
 public:
  using CompleteCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const std::string& message)>;

  ExtratInfo(lang::Bytes bytes, platform::file::File file);
  ~ExtratInfo();
  ExtratInfo(const ExtratInfo&) = delete;
  ExtratInfo& operator=(const ExtratInfo&) = delete;

  // A step that fails at once reports its error inside the call.
  void startExtrat(CompleteCallback onComplete, ErrorCallback onError);

 private:
  void stopListening();
  void finished();

  lang::Bytes bytes_;
  platform::file::File file_;
  CompleteCallback onComplete_;
  ErrorCallback onError_;
  std::unique_ptr<platform::file::FileStream> stream_;
  int closeListener_ = 0;
  int errorListener_ = 0;
};

}  // namespace update
