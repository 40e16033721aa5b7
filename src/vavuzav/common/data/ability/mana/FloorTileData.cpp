/*
 * Turns a grid of marked cells into a floor with fading edges by repeated passes over 3 x 3
 * blocks. The constructor runs all the steps: it widens the grid, then grows and shrinks it
 * through dilateByIndex, where the two kinds of pass differ in which cells spread and which get
 * overwritten. The sizes and offsets change only during widening, so indexes stay comparable
 * through the later passes.
 */
#include "vavuzav/common/data/ability/mana/FloorTileData.hpp"

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::ability::mana {

FloorTileData::FloorTileData(std::vector<lang::Int> tiles, lang::Int width, lang::Int height, lang::Int offsetX,
                             lang::Int offsetY)
    : tiles(std::move(tiles)), width(width), height(height), offsetX(offsetX), offsetY(offsetY) {
  // The margin has to exceed the furthest growth, because passes are cut off at the grid's edge. A
  // single marked cell grows to 11 x 11, shrinks to 7 x 7 and ends as 13 x 13 with its rings, six
  // cells out of the nine available.
  extendArea(9);
  dilate(TILE_NUMBER_FROM_NODE + ELIDE_TIMES, 1);
  dilateReversely(ELIDE_TIMES, 1);
  for (lang::Int ring = 0; ring < GRADATION_TILE_NUMBER; ++ring) dilate(TILE_NUMBER_PER_GRADATION_PASS, 2 + ring);
}

lang::Int FloorTileData::getYByIndex(lang::Int i) const {
  return math::tolerantFloor(static_cast<double>(i) / static_cast<double>(width));
}

std::vector<lang::Int> FloorTileData::extractTilesByDepth(lang::Int depth) const {
  std::vector<lang::Int> out(tiles.size(), 0);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == depth) out[i] = depth;
  return out;
}

void FloorTileData::extendArea(lang::Int times) {
  for (lang::Int i = 0; i < times; ++i) tiles = areaExtendedOnce(tiles);
}

std::vector<lang::Int> FloorTileData::areaExtendedOnce(const std::vector<lang::Int>& source) {
  const lang::Int w = width + 2;
  std::vector<lang::Int> out(static_cast<std::size_t>(w * (height + 2)), 0);
  for (lang::Int y = 0; y < height; ++y)
    for (lang::Int x = 0; x < width; ++x)
      out[static_cast<std::size_t>((x + 1) + (y + 1) * w)] = source[static_cast<std::size_t>(x + y * width)];
  // The copy above needs the old sizes, so they change only now. The offset moves by -1 to balance
  // the shift by +1: old cell (0, 0) is now (1, 1) and keeps its board cell. The caller must store
  // the result in tiles to match the new sizes.
  width += 2;
  height += 2;
  offsetX -= 1;
  offsetY -= 1;
  return out;
}

void FloorTileData::dilate(lang::Int passes, lang::Int value) {
  for (lang::Int p = 0; p < passes; ++p) {
    // Every empty cell beside a non-empty one: mark the neighbours of each
    // non-empty cell, only where they are empty.
    std::vector<lang::Int> next = tiles;
    for (lang::Int i = 0; i < get_length(); ++i)
      if (tiles[static_cast<std::size_t>(i)] != 0) dilateByIndex(tiles, next, i, 0, value);
    tiles = std::move(next);
  }
}

// Empty cells eat into cells equal to value alone, so this has to come before the rings, which
// would separate the floor from the empty cells.
void FloorTileData::dilateReversely(lang::Int passes, lang::Int value) {
  for (lang::Int p = 0; p < passes; ++p) {
    std::vector<lang::Int> next = tiles;
    for (lang::Int i = 0; i < get_length(); ++i)
      if (tiles[static_cast<std::size_t>(i)] == 0) dilateByIndex(tiles, next, i, value, 0);
    tiles = std::move(next);
  }
}

void FloorTileData::dilateByIndex(const std::vector<lang::Int>& source, std::vector<lang::Int>& target,
                                  lang::Int index, lang::Int match, lang::Int set) const {
  const lang::Int cx = getXByIndex(index);
  const lang::Int cy = getYByIndex(index);
  for (lang::Int y = cy - 1; y <= cy + 1; ++y) {
    if (y < 0 || y >= height) continue;
    for (lang::Int x = cx - 1; x <= cx + 1; ++x) {
      // Without this test x = -1 would index the last cell of the row above.
      if (x < 0 || x >= width) continue;
      const auto at = static_cast<std::size_t>(getIndexByPosition(x, y));
      if (source[at] == match) target[at] = set;
    }
  }
}

std::string FloorTileData::toText() const {
  std::string out;
  for (lang::Int y = 0; y < height; ++y) {
    for (lang::Int x = 0; x < width; ++x) {
      const lang::Int v = tiles[static_cast<std::size_t>(getIndexByPosition(x, y))];
      out += v == 0 ? '.' : v == 1 ? '#' : static_cast<char>('0' + v);
    }
    out += '\n';
  }
  return out;
}

}  // namespace vavuzav::common::data::ability::mana
