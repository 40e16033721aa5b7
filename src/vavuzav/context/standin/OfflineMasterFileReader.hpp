#pragma once
// The logic caches' file reader of the offline client: the master files of
// the offline data set (OfflineMasterData) are answered from memory, every
// other read goes to the device's asset file reader, and so does every
// read of a client with the real server. Tables are read
// through this reader's own openings, so a table of the set never touches
// the device's files.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"

namespace vavuzav::context::standin {

class OfflineMasterFileReader final : public asset::logic::LogicFileReader {
 public:
  // The set is read while inUse says so, asked at each opening: a replay's
  // configuration is changed after the reader is made.
  OfflineMasterFileReader(std::shared_ptr<asset::logic::LogicFileReader> device, std::function<bool()> inUse)
      : device_(std::move(device)), inUse_(std::move(inUse)) {}

  // The table reader opens "master" + "/" + the table's master path.
  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override {
    if (extension == ".orderedmap" && path.starts_with("master/") && inUse_()) {
      std::string_view masterPath(path);
      masterPath.remove_prefix(std::string_view("master").size());
      while (masterPath.starts_with("//")) masterPath.remove_prefix(1);
      if (const auto* bytes = OfflineMasterData::file(masterPath)) {
        handler(asset::master::MasterStreamGetter{
            [bytes] { return asset::master::SeekableDataInput::fromBytes(*bytes); }, "offline " + path});
        return;
      }
    }
    device_->openForMaster(path, extension, std::move(handler));
  }
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override {
    device_->readDataFile(path, extension, std::move(handler));
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override {
    device_->readTimelineFile(path, std::move(complete));
  }
  void readMovie(const std::string& path, std::function<void(Movie)> complete) override {
    device_->readMovie(path, std::move(complete));
  }
  void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) override {
    device_->readIntermediateDownloadFileList(path, std::move(complete));
  }
  bool existsAssetFile(std::string_view path, std::string_view extension) override {
    return device_->existsAssetFile(path, extension);
  }
  bool existsImageFile(std::string_view path) override { return device_->existsImageFile(path); }
  std::shared_ptr<const registry::ValueTree> readDataFileSync(std::string_view path,
                                                              std::string_view extension) override {
    return device_->readDataFileSync(path, extension);
  }
  lang::Int readKind() const override { return device_->readKind(); }
  void initialize() override { device_->initialize(); }

 private:
  std::shared_ptr<asset::logic::LogicFileReader> device_;
  std::function<bool()> inUse_;
};

}  // namespace vavuzav::context::standin
