#pragma once
// One mana board's floor grid, row by row (index = x + y x width): 0
// empty, 1 floor, 2 to 4 three fading rings, 4 the outermost. Grid cell
// (gx, gy) is board cell (gx + offsetX, gy + offsetY). The constructor
// shapes the marked cells into the floor: a margin of nine empty cells,
// five growing passes, two shrinking passes (closing narrow gaps), then one
// ring each of 2, 3 and 4. Every pass decides all cells from the grid as
// it stood before the pass.
#include <string>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::common::data::ability::mana {

class FloorTileData {
 public:
  static constexpr lang::Int TILE_NUMBER_FROM_NODE = 3;
  static constexpr lang::Int TILE_NUMBER_PER_GRADATION_PASS = 1;
  static constexpr lang::Int GRADATION_TILE_NUMBER = 3;
  static constexpr lang::Int ELIDE_TIMES = 2;

  FloorTileData(std::vector<lang::Int> tiles, lang::Int width, lang::Int height, lang::Int offsetX, lang::Int offsetY);

  lang::Int get_maxDepth() const { return GRADATION_TILE_NUMBER + 1; }
  lang::Int get_length() const { return static_cast<lang::Int>(tiles.size()); }
  lang::Int getXByIndex(lang::Int i) const { return i % width; }
  lang::Int getYByIndex(lang::Int i) const;
  lang::Int getIndexByPosition(lang::Int x, lang::Int y) const { return x + y * width; }
  lang::Int getByIndex(lang::Int i) const { return tiles.at(static_cast<std::size_t>(i)); }
  std::vector<lang::Int> extractTilesByDepth(lang::Int depth) const;

  void extendArea(lang::Int times);
  std::vector<lang::Int> areaExtendedOnce(const std::vector<lang::Int>& source);
  void dilate(lang::Int passes, lang::Int value);
  void dilateReversely(lang::Int passes, lang::Int value);
  // Sets in target every position of the 3 x 3 block around index (inside
  // the grid) whose source value equals match.
  void dilateByIndex(const std::vector<lang::Int>& source, std::vector<lang::Int>& target, lang::Int index,
                     lang::Int match, lang::Int set) const;

  // The grid as text, one line per row from row 0: "." empty, "#" floor,
  // the digits 2 to 4 for the rings.
  std::string toText() const;

  std::vector<lang::Int> tiles;
  lang::Int width;
  lang::Int height;
  lang::Int offsetX;
  lang::Int offsetY;
};

}  // namespace vavuzav::common::data::ability::mana
