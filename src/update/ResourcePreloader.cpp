/*
 * Chains a download and an unpacking: loadRes starts the downloader, whose success callback hands
 * the bytes to a new extractor in onLoaded. downloaded_ means that the download has ended, well or
 * badly, and settled builds on it.
 */
#include "update/ResourcePreloader.hpp"

#include <utility>

namespace update {

ResourcePreloader::ResourcePreloader(UpdaterServices services, CompleteCallback onComplete, ErrorCallback onError)
    : services_(std::move(services)), onComplete_(std::move(onComplete)), onError_(std::move(onError)) {}

ResourcePreloader::~ResourcePreloader() = default;

void ResourcePreloader::loadRes(const std::string& url, const std::string& localPath) {
  url_ = url;
  localPath_ = localPath;
  downloaded_ = false;
  downloader_ = std::make_unique<AssetDownloader>(
      services_, url_, [this](lang::Bytes bytes) { onLoaded(std::move(bytes)); },
      [this](const std::string& message) {
        // Set before the callback, so settled already answers true inside it.
        downloaded_ = true;
        onError_(url_, "load: " + message);
      });
  downloader_->startLoad();
}

void ResourcePreloader::onLoaded(lang::Bytes bytes) {
  downloaded_ = true;
  extractor_ = std::make_unique<ZipExtrator>(
      services_, url_, [this](const std::string& url) { onComplete_(url); },
      [this](const std::string& url, const std::string& message) { onError_(url, "extrat: " + message); });
  // startExtra takes the bytes by reference and empties them itself, so the archive is not held
  // while the files are written.
  extractor_->startExtra(localPath_, bytes);
}

}  // namespace update
