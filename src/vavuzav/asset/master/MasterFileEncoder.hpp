#pragma once
// Writes master files by the same rules the reader follows: keyed nodes
// with their zlib index blocks, CSV leaves, children in the order given.
// Used by the master-data tool, the fixtures of the tests, the fuzz seeds
// and the benchmarks. It writes what it is given: duplicate keys included,
// so that readers can be tested against them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"

namespace vavuzav::asset::master {

class MasterNode {
 public:
  // A leaf of rows (written with the given row end), or of CSV text as is.
  static MasterNode leaf(const Table& rows, std::string_view rowEnd = "\n");
  static MasterNode leafText(std::string csvText);
  static MasterNode keyed();

  // Appends a child under a key text; only for keyed nodes.
  MasterNode& add(std::string keyText, MasterNode child);
  MasterNode& add(lang::Int key, MasterNode child) { return add(lang::intToText(key), std::move(child)); }

  bool isLeaf() const noexcept { return leaf_; }
  const std::string& csvText() const noexcept { return csv_; }
  const std::vector<std::pair<std::string, MasterNode>>& children() const noexcept { return children_; }

 private:
  bool leaf_ = true;
  std::string csv_;
  std::vector<std::pair<std::string, MasterNode>> children_;
};

// The bytes of a file whose root is `root`; `level` is the zlib level.
std::vector<std::uint8_t> encodeMasterFile(const MasterNode& root, int level = 6);

}  // namespace vavuzav::asset::master
