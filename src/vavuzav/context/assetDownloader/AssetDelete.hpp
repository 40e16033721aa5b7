#pragma once
// Deletes a list of directories without blocking the frame loop and, once
// all are gone, sends AssetDeleteInput Complete (instant) through the
// entrance its caller chose. It is no node of the component tree: it keeps
// itself alive until its last event, so a section disposed meanwhile does
// not stop it. A missing directory counts as deleted at once (with none
// existing, Complete is sent before start returns). An input/output error
// raises ClientError 20120 from its event, and Complete is never sent.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileIoError.hpp"
#include "vavuzav/context/assetDownloader/AssetDeleteInput.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDelete : public std::enable_shared_from_this<AssetDelete> {
 public:
  static constexpr lang::Int kDeleteIoError = 20120;
  using Entrance = input::HookEntrancePtr<AssetDeleteInput>;

  // Starts every deletion at once, in the list's order.
  static std::shared_ptr<AssetDelete> start(std::vector<platform::file::File> targetDirs, Entrance dispatcher);

  // Directories not yet reported deleted.
  lang::Int restCount() const noexcept { return restCount_; }

 private:
  AssetDelete(std::vector<platform::file::File> targetDirs, Entrance dispatcher);
  void begin();
  void deleteCompleteHandler();
  void deleteComplete();
  void ioErrorHandler(const platform::file::File& directory, const platform::file::FileIoError& error);

  std::vector<platform::file::File> targetDirs_;
  lang::Int restCount_;
  Entrance dispatcher_;
  bool listening_ = true;
};

}  // namespace vavuzav::context::assetDownloader
