#pragma once
// The root node of one table over its part files: keyed reads merge the
// parts' root keys in part order (a key in two parts raises 7051), a leaf
// must come from a single part. Inputs are opened at the first read and
// released by close().
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/MasterStreamGetter.hpp"

namespace vavuzav::asset::master {

class RootMasterBinary final : public IMasterBinary {
 public:
  explicit RootMasterBinary(std::vector<MasterStreamGetter> streamGetters);
  ~RootMasterBinary() override;

  // One part: its leaf. Several: 7051 (the text of a table across files for
  // getTable, of a duplicate key for getRow). No part: no rows (getRow: one
  // empty text).
  Table getTable() override;
  Row getRow() override;
  void close();

  // Empty until the first read; then the parts' texts joined.
  const std::string& debugInfo() const noexcept { return debugInfo_; }
  std::size_t partCount() const noexcept { return getters_.size() + slices_.size(); }

 protected:
  std::vector<MasterBinarySlice> keyedParts() override;
  std::string mapExtraInfo() override;

 private:
  void openParts();
  std::vector<MasterStreamGetter> getters_;
  std::vector<MasterBinarySlice> slices_;
  bool opened_ = false;
  std::string debugInfo_;
};

}  // namespace vavuzav::asset::master
