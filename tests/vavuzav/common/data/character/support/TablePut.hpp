#pragma once
// A master table put from a CSV source, compiled once: AbilityAssets::put
// instantiates the table's reader (its master-file decoding, level by
// level) in every file that calls it, a few seconds of each test's build.
// putTable<T> is only declared here; the tables the character tests put
// are instantiated in TablePutCharacter*.cpp and TablePutNeighbours*.cpp,
// a few tables to a source (a table missing there fails at the link).
#include <string>

namespace vztest {

class AbilityAssets;

template <class T>
void putTable(AbilityAssets& assets, const std::string& csvSource);

}  // namespace vztest
