#pragma once
// The logic caches' file reader of the offline client: the master files of
// the offline data set (OfflineMasterData) are answered from memory, every
// other read goes to the device's asset file reader, and so does every
// read of a client with the real server. Tables are read
// through this reader's own openings, so a table of the set never touches
// the device's files. A UI layout or a timeline the device lacks (it has
// no package and no downloads offline) reads as one without content: no
// parts, no sequences, no sounds; headless nothing draws them, and the
// loading of the groups that list them goes on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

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
    if (extension != ".ui" || !inUse_()) return device_->readDataFile(path, extension, std::move(handler));
    if (!readFromDevice([&] { device_->readDataFile(path, extension, handler); })) {
      handler(std::make_shared<const registry::ValueTree>(registry::ValueTree::object()));
    }
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override {
    if (!inUse_()) return device_->readTimelineFile(path, std::move(complete));
    if (!readFromDevice([&] { device_->readTimelineFile(path, complete); })) {
      complete(std::make_shared<velmiro::timeline::PlayheadTimeline>(registry::ValueTree::object(), path + ".timeline"));
    }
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
  // Whether the device had the file: a missing one is refused at once
  // (8100) before anything is read.
  static bool readFromDevice(const std::function<void()>& read) {
    try {
      read();
      return true;
    } catch (const error::ClientError& e) {
      if (e.code() != asset::file::FileReader::kAssetNotFound) throw;
      return false;
    }
  }

  std::shared_ptr<asset::logic::LogicFileReader> device_;
  std::function<bool()> inUse_;
};

}  // namespace vavuzav::context::standin
