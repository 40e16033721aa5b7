#pragma once
// The body of putTable, for the sources that instantiate it.
#include <string>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"

namespace vztest {

template <class T>
void putTable(AbilityAssets& assets, const std::string& csvSource) {
  assets.put<T>(csvSource);
}

}  // namespace vztest
