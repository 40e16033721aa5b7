#pragma once
// A byte range of one master file, and the reading of the two node kinds
// over it.
//
// Keyed node at offset O:
//   O        int32 n: length of the index block
//   O+4      n bytes: one zlib stream, inflating to
//              int32 count
//              count pairs (int32 keyEnd(i), int32 valueEnd(i)), cumulative
//              the UTF-8 key texts, concatenated (keyEnd(count-1) bytes)
//   O+4+n    the children, in key order: child i is the node at
//            O+4+n+valueEnd(i-1) of length valueEnd(i)-valueEnd(i-1)
// Leaf: the whole range is one zlib stream of CSV text (MasterCsv.hpp).
// All integers are signed 32-bit little-endian, offsets absolute.
//
// A node's own length is not consulted when its children are located:
// only the file's bounds limit a read (stored files may give a nested
// keyed node a length shorter than its bytes). Every range is checked
// against the file before it is read, lengths and counts against each
// other; inflation is capped (kMaxInflatedBytes) (a fault raises
// ClientError 7052 naming the file), and so are a leaf's cells
// (kMaxLeafCells; past them, the CSV reader's error). What one walk below
// a root reads is bounded by the file's length (MasterWalkBudget).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterWalkBudget.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"

namespace vavuzav::asset::master {

struct MasterBinarySlice;

// One child of a keyed node as stored: its key text and its byte range.
struct KeyedChild {
  std::string_view keyText;
  lang::Int offset;
  lang::Int length;
};

// The inflated index of one keyed node; key texts point into `inflated`.
// Its children share the walk's budget.
struct KeyedIndex {
  std::vector<std::uint8_t> inflated;
  std::vector<KeyedChild> children;
  std::shared_ptr<MasterWalkBudget> budget;
};

struct MasterBinarySlice {
  std::shared_ptr<SeekableDataInput> stream;
  lang::Int offset = 0;
  lang::Int length = 0;
  std::string debugInfo;
  // The walk this node was reached by; none for a file's root.
  std::shared_ptr<MasterWalkBudget> budget;

  // All rows of the leaf.
  Table getTable() const { return tableAt(offset, length); }
  // The first row; a leaf without rows gives one empty text.
  Row getRow() const { return rowAt(offset, length); }
  // The same of the leaf at [at, at + n) of this node's file, read on this
  // node's walk.
  Table tableAt(lang::Int at, lang::Int n) const;
  Row rowAt(lang::Int at, lang::Int n) const;
  // The node at [at, at + n) of this node's file, on this node's walk.
  MasterBinarySlice within(lang::Int at, lang::Int n) const { return {stream, at, n, debugInfo, budget}; }
  // The node read as a keyed node, children in stored order.
  KeyedIndex readIndex() const;
  std::string getExtraInfo() const { return "file:" + debugInfo; }
  // A child of this node's index, on the index's walk.
  MasterBinarySlice child(const KeyedIndex& index, const KeyedChild& c) const {
    return {stream, c.offset, c.length, debugInfo, index.budget};
  }

 private:
  // The leaf inflated into the thread's room and read by parse(text, cells).
  template <class Parse>
  auto readLeaf(lang::Int at, lang::Int n, Parse parse) const;
  std::vector<std::uint8_t> inflateRange(std::int64_t offset, std::int64_t length) const;
  // The same into `room` (inflateZlibInto); the count of bytes inflated.
  std::size_t inflateRangeInto(std::vector<std::uint8_t>& room, std::int64_t offset, std::int64_t length) const;
};

}  // namespace vavuzav::asset::master
