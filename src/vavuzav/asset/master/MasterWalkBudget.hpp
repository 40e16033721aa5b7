#pragma once
// The bytes one walk may read from one master file. A node's own length is
// not consulted when its children are located, so children of no length
// may all point at one keyed node, and that node's children at the next:
// a small file would then expand without end. A walk over a sound file
// reads each node's bytes once and the nodes do not overlap, so it never
// reads more than the file holds; the budget is that length and a little
// more (kSlackBytes, for readers that read a small node twice), and a walk
// that spends it is visiting nodes again. Inflation stays bounded with it:
// each read inflates at most a fixed ratio of its node's bytes, and the
// distinct nodes of a walk at most that ratio of the bytes charged.
//
// The walk starts where a node without a budget (a file's root) is read as
// a keyed node: its children share a new budget, and so do theirs. Each
// keyed read charges its length word and index block; a leaf's range is
// charged the first time the walk reads it, and reading the same leaf again
// (by table and then by row, or once more later) is a plain read that
// costs nothing more: the budget is against nodes that share bytes, not
// against a reader that reads one leaf twice.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"

namespace vavuzav::asset::master {

class MasterWalkBudget {
 public:
  static constexpr std::int64_t kSlackBytes = std::int64_t{64} << 10;

  explicit MasterWalkBudget(std::int64_t fileBytes) : total_(fileBytes), left_(fileBytes + kSlackBytes) {}

  // Takes n bytes; ClientError 7052 naming the file when the walk has none
  // left for them.
  void charge(std::int64_t n, std::string_view where) {
    if (n > left_) {
      exhausted_ = true;
      throwCorrupt("the walk reads more than the file's " + lang::intToText(total_) +
                       " bytes: its nodes are visited again",
                   where);
    }
    left_ -= n;
  }
  // Charges the leaf at [offset, offset + n) the first time the walk reads
  // it; later reads of the same range are free. The error names the file
  // as "file:" and its name.
  void chargeLeaf(std::int64_t offset, std::int64_t n, std::string_view file) {
    const Range leaf{offset, n};
    // A walk in stored order reads each leaf after the one before it.
    const bool last = leaves_.empty() || leaves_.back() < leaf;
    if (!last && std::binary_search(leaves_.begin(), leaves_.end(), leaf)) return;
    if (others_.contains(leaf)) return;
    // The text naming the file is made only for the error.
    if (n > left_) charge(n, "file:" + std::string(file));
    left_ -= n;
    if (last) {
      leaves_.push_back(leaf);
    } else {
      others_.insert(leaf);
    }
  }
  // Room for n more leaves in the list of those read in order (a map's
  // children, about to be read), grown as a vector grows: many small maps
  // do not each reallocate it.
  void expectLeaves(std::size_t n) {
    const std::size_t want = leaves_.size() + n;
    if (want > leaves_.capacity()) leaves_.reserve(std::max(want, 2 * leaves_.capacity()));
  }
  std::int64_t left() const noexcept { return left_; }
  // Whether a charge was refused: the walk is over.
  bool exhausted() const noexcept { return exhausted_; }

 private:
  using Range = std::pair<std::int64_t, std::int64_t>;
  std::int64_t total_;
  std::int64_t left_;
  bool exhausted_ = false;
  // The leaf ranges already charged, as (offset, length): those read in
  // increasing order in a list, any other in a set.
  std::vector<Range> leaves_;
  std::set<Range> others_;
};

}  // namespace vavuzav::asset::master
