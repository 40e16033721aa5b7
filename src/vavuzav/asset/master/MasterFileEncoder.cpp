/*
 * Turns a tree of nodes into file bytes, depth first. A leaf becomes one zlib stream of its CSV
 * text; a keyed node becomes a length, a deflated index and then its children's bytes. Children
 * must be encoded before their parent's index, which stores where each one ends.
 */
#include "vavuzav/asset/master/MasterFileEncoder.hpp"

#include <limits>

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/Zlib.hpp"

namespace vavuzav::asset::master {

namespace {

void putLe(std::vector<std::uint8_t>& out, std::int64_t v) {
  // The reader takes these fields as signed 32-bit, so a larger value is refused rather than
  // wrapped.
  if (v < 0 || v > std::numeric_limits<lang::Int>::max()) throw lang::TextError("master file larger than 2 GiB");
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void encodeInto(const MasterNode& node, int level, std::vector<std::uint8_t>& out) {
  if (node.isLeaf()) {
    const std::string& text = node.csvText();
    auto z = deflateZlib(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), level);
    out.insert(out.end(), z.begin(), z.end());
    return;
  }
  std::vector<std::uint8_t> values;
  std::vector<std::uint8_t> index;
  const auto& children = node.children();
  putLe(index, static_cast<std::int64_t>(children.size()));
  std::int64_t keyEnd = 0;
  for (const auto& [key, child] : children) {
    encodeInto(child, level, values);
    // Ends are cumulative: keys "1" and "20" give 1 and 3. Value ends count from the first child's
    // byte, so a nested node needs no knowledge of its final offset.
    keyEnd += static_cast<std::int64_t>(key.size());
    putLe(index, keyEnd);
    putLe(index, static_cast<std::int64_t>(values.size()));
  }
  // A second pass, because the key texts follow all the end pairs.
  for (const auto& [key, child] : children) index.insert(index.end(), key.begin(), key.end());
  auto z = deflateZlib(index.data(), index.size(), level);
  // The deflated size, which the reader needs to find the first child.
  putLe(out, static_cast<std::int64_t>(z.size()));
  out.insert(out.end(), z.begin(), z.end());
  out.insert(out.end(), values.begin(), values.end());
}

}  // namespace

MasterNode MasterNode::leaf(const Table& rows, std::string_view rowEnd) { return leafText(writeCsv(rows, rowEnd)); }

MasterNode MasterNode::leafText(std::string csvText) {
  MasterNode n;
  n.csv_ = std::move(csvText);
  return n;
}

MasterNode MasterNode::keyed() {
  MasterNode n;
  n.leaf_ = false;
  return n;
}

MasterNode& MasterNode::add(std::string keyText, MasterNode child) {
  if (leaf_) throw lang::TextError("a leaf has no keys");
  children_.emplace_back(std::move(keyText), std::move(child));
  return *this;
}

std::vector<std::uint8_t> encodeMasterFile(const MasterNode& root, int level) {
  std::vector<std::uint8_t> out;
  encodeInto(root, level, out);
  return out;
}

}  // namespace vavuzav::asset::master
