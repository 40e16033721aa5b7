#pragma once
// The answer of a lookup of many assets at once: their ids, sorted, and
// their contents in the same order. A cache hands the same answer to every
// caller of one lookup, so callers read the lists and never change them.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset {

template <class T>
struct AssetContentsWithIds {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetContentsWithIds";
  std::vector<std::string> ids;
  std::vector<T> contents;
};

}  // namespace vavuzav::asset
