#pragma once
// Turns a CSV source of one master file into its node tree, for the
// master-data tool and for fixtures. The source's first row names the
// columns; the columns whose name begins with "#" are key columns, one key
// level each, in column order. Rows are grouped by their key values in the
// order the values first appear; each group's other columns form the leaf
// under its keys (one row, or several when rows share all their keys). A
// source without key columns is one leaf of all its rows. The name row is
// not written.
#include <string_view>

#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"

namespace vavuzav::asset::master {

// lang::TextError when the source has no name row, or a key column is
// missing its value; rowEnd is the row end written into the leaves.
MasterNode packCsvSource(std::string_view csvText, std::string_view rowEnd = "\n");

}  // namespace vavuzav::asset::master
