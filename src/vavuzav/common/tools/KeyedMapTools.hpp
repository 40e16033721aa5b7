#pragma once
// The two walks over maps keyed by integers, texts or objects. These maps
// are unordered: the walks follow the map's own order, which is not defined
// (the ordered map is OrderedMap).
#include <string_view>

namespace vavuzav::common::tools {

namespace detail {
struct MapWalks {
  // f(key) for each key.
  template <class Map, class F>
  static void forIn(const Map& map, F&& f) {
    for (const auto& [k, _] : map) f(k);
  }
  // f(value) for each value.
  template <class Map, class F>
  static void forEach(const Map& map, F&& f) {
    for (const auto& [_, v] : map) f(v);
  }
};
}  // namespace detail

struct IntMapTools : detail::MapWalks {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.IntMapTools";
};
struct StringMapTools : detail::MapWalks {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.StringMapTools";
};
struct ObjectMapTools : detail::MapWalks {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.ObjectMapTools";
};

}  // namespace vavuzav::common::tools
