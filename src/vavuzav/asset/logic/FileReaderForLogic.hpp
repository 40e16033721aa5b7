#pragma once
// The asset file reader as the logic caches read through it.
#include <memory>

#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"

namespace vavuzav::asset::logic {

class FileReaderForLogic final : public LogicFileReader {
 public:
  explicit FileReaderForLogic(std::shared_ptr<file::FileReader> reader) : reader_(std::move(reader)) {}

  void readMasterFiles(const vavuzav::master::runtime::MasterTableClass& clazz, const std::vector<std::string>& paths,
                       TableHandler handler) override {
    reader_->readMasterFiles(clazz, paths, std::move(handler));
  }
  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override {
    reader_->openForMaster(path, extension, std::move(handler));
  }
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override {
    reader_->readDataFile(path, extension, std::move(handler));
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override {
    reader_->readTimelineFile(path, std::move(complete));
  }
  void readMovie(const std::string& path, std::function<void(Movie)> complete) override {
    reader_->readMovie(path, std::move(complete));
  }
  void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) override {
    reader_->readIntermediateDownloadFileList(path, std::move(complete));
  }
  bool existsAssetFile(std::string_view path, std::string_view extension) override {
    return reader_->existsAssetFile(path, extension);
  }
  bool existsImageFile(std::string_view path) override { return reader_->existsImageFile(path); }
  std::shared_ptr<const registry::ValueTree> readDataFileSync(std::string_view path,
                                                              std::string_view extension) override {
    return reader_->readDataFileSync(path, extension);
  }
  lang::Int readKind() const override { return reader_->readKind(); }
  void initialize() override { reader_->initialize(); }

  const std::shared_ptr<file::FileReader>& reader() const noexcept { return reader_; }

 private:
  std::shared_ptr<file::FileReader> reader_;
};

}  // namespace vavuzav::asset::logic
