/*
 * Presents the part files of one table as a single root node. The first read runs openParts(),
 * which turns each getter into a slice over its whole input; keyed reads then receive the slices,
 * while leaf reads accept one at most.
 */
#include "vavuzav/asset/master/RootMasterBinary.hpp"

#include <limits>

namespace vavuzav::asset::master {

RootMasterBinary::RootMasterBinary(std::vector<MasterStreamGetter> streamGetters)
    : getters_(std::move(streamGetters)) {}

RootMasterBinary::~RootMasterBinary() = default;

void RootMasterBinary::openParts() {
  if (opened_) return;
  // Built in locals and stored only once each part has opened, so a throw leaves the getters in
  // place and the next read tries again.
  std::vector<MasterBinarySlice> slices;
  std::string info;
  for (auto& g : getters_) {
    std::shared_ptr<SeekableDataInput> in = g.input ? g.input() : nullptr;
    if (!in) throwCorrupt("part file without an input", "file:" + g.debugInfo);
    // Gives the end offset even when the input does not stand at 0: position 4 with 96 bytes left
    // makes 100.
    std::int64_t length = in->position() + in->bytesAvailable();
    if (length > std::numeric_limits<lang::Int>::max()) throwCorrupt("file larger than 2 GiB", "file:" + g.debugInfo);
    slices.push_back(MasterBinarySlice{in, 0, static_cast<lang::Int>(length), g.debugInfo});
    info += g.debugInfo;
  }
  slices_ = std::move(slices);
  debugInfo_ = std::move(info);
  getters_.clear();
  opened_ = true;
}

Table RootMasterBinary::getTable() {
  openParts();
  if (slices_.size() > 1) throwLeafAcrossFiles();
  if (slices_.empty()) return {};
  return slices_.front().getTable();
}

Row RootMasterBinary::getRow() {
  openParts();
  if (slices_.size() > 1) throwDuplicateKey();
  if (slices_.empty()) return Row{std::string()};
  return slices_.front().getRow();
}

std::vector<MasterBinarySlice> RootMasterBinary::keyedParts() {
  openParts();
  return slices_;
}

std::string RootMasterBinary::mapExtraInfo() {
  openParts();
  return debugInfo_;
}

void RootMasterBinary::close() {
  for (auto& s : slices_) {
    if (s.stream) s.stream->close();
  }
}

}  // namespace vavuzav::asset::master
