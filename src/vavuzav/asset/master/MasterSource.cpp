/*
 * Opens the part files of one table through a reader that may answer later, and hands the inputs
 * that were found to one root binary. open() starts the reads, each callback lands in answer(),
 * and the last answer builds the binary and runs the handler. A generation number ties each
 * callback to the open() that started it, so one arriving after close() or a later open() is
 * dropped.
 */
#include "vavuzav/asset/master/MasterSource.hpp"

#include "vavuzav/asset/master/MasterDataErrors.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::master {

std::shared_ptr<MasterSource> MasterSource::create(MasterFileReader& reader, std::string masterDirectory,
                                                   std::vector<std::string> paths) {
  return std::shared_ptr<MasterSource>(new MasterSource(reader, std::move(masterDirectory), std::move(paths)));
}

MasterSource::MasterSource(MasterFileReader& reader, std::string masterDirectory, std::vector<std::string> paths)
    : reader_(reader), masterDirectory_(std::move(masterDirectory)), paths_(std::move(paths)) {}

void MasterSource::open(std::function<void()> completeHandler) {
  if (state_ == kOpening) throw error::ClientError(kReopenWhileOpeningCode, std::string(kReopenWhileOpening));
  if (state_ == kOpen) close();
  completeHandler_ = std::move(completeHandler);
  streamGetters_.clear();
  // With two parts the count climbs to 3; two reader answers and the final call below bring it to
  // 0.
  openingFileCount_ = 1;
  state_ = kOpening;
  std::uint64_t gen = ++generation_;
  waiting_.clear();
  for (std::size_t i = 0; i < paths_.size(); ++i) waiting_.insert(i);
  // Each callback holds a shared pointer, so the source outlives a pending read. This needs an
  // object already owned by a shared_ptr, as create() makes it.
  auto self = shared_from_this();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    ++openingFileCount_;
    reader_.openForMaster(masterDirectory_ + "/" + paths_[i], ".orderedmap",
                          [self, gen, i](std::optional<MasterStreamGetter> g) { self->answer(gen, i, std::move(g)); });
  }
  // The opening pass itself counts as one answer, so completion can only
  // come after every open was started.
  answer(gen, paths_.size(), std::nullopt);
}

void MasterSource::answer(std::uint64_t gen, std::size_t part, std::optional<MasterStreamGetter> getter) {
  if (gen != generation_ || state_ != kOpening) return;
  if (part < paths_.size()) {
    // A reader that answers one part twice is not counted twice.
    if (waiting_.erase(part) == 0) return;
    if (getter) streamGetters_.push_back(std::move(*getter));
  }
  if (--openingFileCount_ > 0) return;
  binary_ = std::make_shared<RootMasterBinary>(std::move(streamGetters_));
  streamGetters_.clear();
  state_ = kOpen;
  auto handler = std::move(completeHandler_);
  completeHandler_ = nullptr;
  // The state is already open and the handler moved out, so it may itself call getBinary(),
  // close() or open().
  if (handler) handler();
}

void MasterSource::close() {
  if (binary_) binary_->close();
  binary_.reset();
  ++generation_;
  waiting_.clear();
  streamGetters_.clear();
  state_ = kClosed;
}

std::vector<std::string> MasterSource::waitingFor() const {
  std::vector<std::string> out;
  for (std::size_t i : waiting_) out.push_back(paths_[i]);
  return out;
}

}  // namespace vavuzav::asset::master
