#pragma once
// Master-file nodes over row records: a leaf of one row or of several, each
// written in its record's row encoding, and keyed nodes over children.
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vztest {

using vavuzav::asset::master::MasterNode;

template <class R>
MasterNode rowNode(const R& row) {
  return MasterNode::leaf({vavuzav::master::runtime::writeRecordRow(row)});
}
template <class R>
MasterNode rowsNode(const std::vector<R>& rows) {
  vavuzav::asset::master::Table t;
  for (const auto& r : rows) t.push_back(vavuzav::master::runtime::writeRecordRow(r));
  return MasterNode::leaf(t);
}
inline MasterNode keyed(std::vector<std::pair<std::string, MasterNode>> children) {
  auto n = MasterNode::keyed();
  for (auto& [k, c] : children) n.add(k, std::move(c));
  return n;
}

}  // namespace vztest
