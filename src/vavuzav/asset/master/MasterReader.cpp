#include "vavuzav/asset/master/MasterReader.hpp"

namespace vavuzav::asset::master {

MasterReader::MasterReader(MasterFileReader& reader, vavuzav::master::runtime::MasterTableClass clazz,
                           std::vector<std::string> paths, MasterFileReader::TableHandler completeHandler)
    : clazz_(std::move(clazz)),
      completeHandler_(std::move(completeHandler)),
      masterSource_(MasterSource::create(reader, "master", std::move(paths))) {}

void MasterReader::run() {
  // The callback owns what it needs: the reader object may be gone when a
  // late answer completes the source.
  auto source = masterSource_;
  auto clazz = clazz_;
  auto handler = completeHandler_;
  source->open([source, clazz, handler] {
    auto table = clazz.create(source);
    if (handler) handler(std::move(table));
  });
}

void MasterFileReader::readMasterFiles(const vavuzav::master::runtime::MasterTableClass& clazz,
                                       const std::vector<std::string>& paths, TableHandler handler) {
  MasterReader(*this, clazz, paths, std::move(handler)).run();
}

}  // namespace vavuzav::asset::master
