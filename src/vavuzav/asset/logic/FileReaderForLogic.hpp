#pragma once
// The asset file reader as the logic caches read through it. It may be
// made before its reader, where the caches' owner is made first (the top
// object makes the root logic, and with it the logic asset container,
// before the file reader): it is then given the reader once that exists,
// and a read before that is a plain error.
#include <memory>
#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"

namespace vavuzav::asset::logic {

class FileReaderForLogic final : public LogicFileReader {
 public:
  FileReaderForLogic() = default;
  explicit FileReaderForLogic(std::shared_ptr<file::FileReader> reader) : reader_(std::move(reader)) {}
  void setReader(std::shared_ptr<file::FileReader> reader) { reader_ = std::move(reader); }

  void readMasterFiles(const vavuzav::master::runtime::MasterTableClass& clazz, const std::vector<std::string>& paths,
                       TableHandler handler) override {
    r().readMasterFiles(clazz, paths, std::move(handler));
  }
  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override {
    r().openForMaster(path, extension, std::move(handler));
  }
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override {
    r().readDataFile(path, extension, std::move(handler));
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override {
    r().readTimelineFile(path, std::move(complete));
  }
  void readMovie(const std::string& path, std::function<void(Movie)> complete) override {
    r().readMovie(path, std::move(complete));
  }
  void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) override {
    r().readIntermediateDownloadFileList(path, std::move(complete));
  }
  bool existsAssetFile(std::string_view path, std::string_view extension) override {
    return r().existsAssetFile(path, extension);
  }
  bool existsImageFile(std::string_view path) override { return r().existsImageFile(path); }
  std::shared_ptr<const registry::ValueTree> readDataFileSync(std::string_view path,
                                                              std::string_view extension) override {
    return r().readDataFileSync(path, extension);
  }
  lang::Int readKind() const override { return r().readKind(); }
  void initialize() override { r().initialize(); }

  const std::shared_ptr<file::FileReader>& reader() const noexcept { return reader_; }

 private:
  file::FileReader& r() const {
    if (!reader_) throw lang::TextError("the logic caches' file reader has no asset file reader yet");
    return *reader_;
  }

  std::shared_ptr<file::FileReader> reader_;
};

}  // namespace vavuzav::asset::logic
