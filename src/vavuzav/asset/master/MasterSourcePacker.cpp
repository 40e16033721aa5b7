/*
 * Builds a node tree from CSV text by sorting rows into nested groups, one level for each key
 * column, and then converting the groups from the top down. packCsvSource() fills the groups, and
 * toNode() recurses until the depth equals the number of key columns, where the rows become a
 * leaf.
 */
#include "vavuzav/asset/master/MasterSourcePacker.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"

namespace vavuzav::asset::master {

namespace {

// A key level being built: children in first-appearance order.
struct Group {
  // The map iterates in sorted order, so the order of first appearance is kept here; both hold the
  // same keys.
  std::vector<std::string> order;
  std::map<std::string, std::unique_ptr<Group>> children;
  Table rows;
};

MasterNode toNode(const Group& g, std::size_t depth, std::size_t keyLevels, std::string_view rowEnd) {
  if (depth == keyLevels) return MasterNode::leaf(g.rows, rowEnd);
  auto node = MasterNode::keyed();
  for (const auto& key : g.order) node.add(key, toNode(*g.children.at(key), depth + 1, keyLevels, rowEnd));
  return node;
}

}  // namespace

MasterNode packCsvSource(std::string_view csvText, std::string_view rowEnd) {
  Table table = parseCsv(csvText);
  if (table.empty()) throw lang::TextError("a master source needs its row of column names");
  const Row& names = table.front();
  std::vector<std::size_t> keyColumns;
  std::vector<std::size_t> valueColumns;
  for (std::size_t c = 0; c < names.size(); ++c) {
    (!names[c].empty() && names[c].front() == '#' ? keyColumns : valueColumns).push_back(c);
  }
  if (valueColumns.empty()) throw lang::TextError("a master source needs at least one value column");
  Group root;
  for (std::size_t r = 1; r < table.size(); ++r) {
    const Row& row = table[r];
    // With columns #a, #b and v, the row 1,2,x descends to group 1, then 2, and stores x there.
    Group* g = &root;
    for (std::size_t k : keyColumns) {
      const std::string& key = row[k];
      if (key.empty()) {
        // The name row counts as row 1, so r = 1 is reported as row 2.
        throw lang::TextError("row " + std::to_string(r + 1) + " has no value for the key column " + names[k]);
      }
      auto& slot = g->children[key];
      if (!slot) {
        slot = std::make_unique<Group>();
        g->order.push_back(key);
      }
      g = slot.get();
    }
    Row values;
    for (std::size_t v : valueColumns) values.push_back(row[v]);
    g->rows.push_back(std::move(values));
  }
  return toNode(root, 0, keyColumns.size(), rowEnd);
}

}  // namespace vavuzav::asset::master
