#pragma once
// Downloads an archive and unpacks it into a directory: the updater's
// AssetDownloader, then a ZipExtrator. It reports what they report, a
// download failure as "load: " + its text and an unpacking failure as
// "extrat: " + its text, each with the URL as the request's name.
#include <functional>
#include <memory>
#include <string>

#include "update/AssetDownloader.hpp"
#include "update/UpdaterServices.hpp"
#include "update/ZipExtrator.hpp"

namespace update {

class ResourcePreloader {
 public:
  using CompleteCallback = std::function<void(const std::string& url)>;
  using ErrorCallback = std::function<void(const std::string& url, const std::string& message)>;

  ResourcePreloader(UpdaterServices services, CompleteCallback onComplete, ErrorCallback onError);
  ~ResourcePreloader();
  ResourcePreloader(const ResourcePreloader&) = delete;
  ResourcePreloader& operator=(const ResourcePreloader&) = delete;

  void loadRes(const std::string& url, const std::string& localPath);
  // Neither the download nor a write of the extraction is running.
  bool settled() const noexcept { return downloaded_ && (!extractor_ || extractor_->settled()); }

 private:
  void onLoaded(lang::Bytes bytes);

  UpdaterServices services_;
  CompleteCallback onComplete_;
  ErrorCallback onError_;
  std::string url_;
  std::string localPath_;
  std::unique_ptr<AssetDownloader> downloader_;
  std::unique_ptr<ZipExtrator> extractor_;
  bool downloaded_ = false;
};

}  // namespace update
