#pragma once
// The part files of one table, opened through the file reader: open()
// starts every part's open and completes once all have answered; the root
// merges the parts that were found. States: closed 0, open 1, opening 2.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vavuzav/asset/master/IMasterSource.hpp"
#include "vavuzav/asset/master/MasterStreamGetter.hpp"
#include "vavuzav/asset/master/RootMasterBinary.hpp"

namespace vavuzav::asset::master {

class MasterFileReader;

class MasterSource final : public IMasterSource, public std::enable_shared_from_this<MasterSource> {
 public:
  static constexpr int kClosed = 0;
  static constexpr int kOpen = 1;
  static constexpr int kOpening = 2;

  static std::shared_ptr<MasterSource> create(MasterFileReader& reader, std::string masterDirectory,
                                              std::vector<std::string> paths);

  // Closed: opens. Open: closes, then opens. Opening: ClientError 8210 and
  // nothing changes. completeHandler runs once, when every part answered
  // (before open returns when the reader answers at once).
  void open(std::function<void()> completeHandler = nullptr);
  std::shared_ptr<IMasterBinary> getBinary() override { return binary_; }
  void close() override;

  int state() const noexcept { return state_; }
  // While opening: the part paths whose open has not answered yet, so that
  // a loader can report a load that does not finish.
  std::vector<std::string> waitingFor() const;

 private:
  MasterSource(MasterFileReader& reader, std::string masterDirectory, std::vector<std::string> paths);
  void answer(std::uint64_t generation, std::size_t part, std::optional<MasterStreamGetter> getter);

  MasterFileReader& reader_;
  std::string masterDirectory_;
  std::vector<std::string> paths_;
  int state_ = kClosed;
  std::vector<MasterStreamGetter> streamGetters_;
  int openingFileCount_ = 0;
  std::function<void()> completeHandler_;
  std::shared_ptr<RootMasterBinary> binary_;
  std::uint64_t generation_ = 0;
  std::set<std::size_t> waiting_;
};

}  // namespace vavuzav::asset::master
