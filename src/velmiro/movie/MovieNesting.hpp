#pragma once
// The check that no movie clip of a layout makes an instance of itself
// through its instance counts (its `m`), directly or through other clips:
// an animation of such a layout would make slot animations without end.
// The layout reader runs it once every clip is read; a cycle is refused
// with a plain-text error naming the layout path and the clips on it.
#include <span>
#include <string_view>

#include "velmiro/movie/MovieSource.hpp"

namespace velmiro::movie {

class MovieNesting {
 public:
  // clips: the layout's clips in the order of its `m`, their counts
  // already checked to be one per clip.
  static void refuseCycles(std::string_view path, std::span<const MovieSource> clips);
};

}  // namespace velmiro::movie
