/*
 * Works out the geometry of a character's mana boards from the master rows: parent positions,
 * roads as steps, the connected sides of a node and the floor grids. Road text is parsed once by
 * getLineToParentFrom, and both the side calculation and the grid marking read its cached steps.
 * Grids are sized from the node coordinates, marked with nodes and roads, then handed to
 * FloorTileData for shaping.
 */
#include "vavuzav/common/data/ability/mana/ManaBoardNodeLocationProvider.hpp"

#include <algorithm>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::mana {
namespace {

using geom::IsometricDirection;

}  // namespace

ManaBoardNodeLocationProvider::ManaBoardNodeLocationProvider(
    std::shared_ptr<const GeneralCharacterForManaNode> character,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : character_(std::move(character)), logicAssets_(std::move(logicAssets)), allNodeIds_(character_->getManaNodeIds()) {
  boardValueMap_ = logicAssets_->getMasterTable<ManaBoardTable>()->get_data().get(character_->get_id().value);
}

// Gives one step per letter in text order, so "qqw" becomes LeftUp, LeftUp, RightUp. An empty road
// gives no steps.
std::vector<IsometricDirection> ManaBoardNodeLocationProvider::roadCharsToDirections(std::string_view road) {
  std::vector<IsometricDirection> out;
  out.reserve(road.size());
  for (const char c : road) {
    switch (c) {
      case 'q':
        out.push_back(IsometricDirection::LeftUp);
        break;
      case 'w':
        out.push_back(IsometricDirection::RightUp);
        break;
      case 'a':
        out.push_back(IsometricDirection::LeftDown);
        break;
      case 's':
        out.push_back(IsometricDirection::RightDown);
        break;
      default:
        throw error::ClientError(7001, "含路径中无法使用的字符:" + std::string(1, c));
    }
  }
  return out;
}

const ManaBoardValues& ManaBoardNodeLocationProvider::getBoardValues(ManaNodeCompositeId id) const {
  return *boardValueMap_->get(ManaNodeMultipliedIdTools::boardIndexOf(id).value)
              ->get(ManaNodeMultipliedIdTools::nodeNumberOf(id));
}

// None for a node without a parent; otherwise the value comes from the parent's own row, not from
// following the road.
lang::Option<lang::Int> ManaBoardNodeLocationProvider::getParentX(ManaNodeCompositeId id) const {
  const auto parent = getParentId(id);
  if (parent.isNone()) return lang::None;
  return lang::Some(getX(parent.get()));
}

lang::Option<lang::Int> ManaBoardNodeLocationProvider::getParentY(ManaNodeCompositeId id) const {
  const auto parent = getParentId(id);
  if (parent.isNone()) return lang::None;
  return lang::Some(getY(parent.get()));
}

const std::vector<IsometricDirection>& ManaBoardNodeLocationProvider::getLineToParentFrom(ManaNodeCompositeId id) {
  auto it = lineToParentCache_.find(id.value);
  if (it == lineToParentCache_.end()) {
    // Parsing finishes before the entry is added, so a bad letter leaves nothing in the cache.
    // References handed out earlier stay valid, as std::map does not move its entries on
    // insertion.
    it = lineToParentCache_.emplace(id.value, roadCharsToDirections(getBoardValues(id).road)).first;
  }
  return it->second;
}

const ConnectedDirections& ManaBoardNodeLocationProvider::getConnectedDirections(ManaNodeCompositeId id) {
  if (auto it = connectedDirectionsCache_.find(id.value); it != connectedDirectionsCache_.end()) return it->second;
  ConnectedDirections d;
  const auto& own = getLineToParentFrom(id);
  if (!own.empty()) {
    // The last step of the node's own road is turned round: a road ending in LeftUp arrives from
    // the lower right, so rightDown is set. The children's roads below use their first step
    // unturned, as they start at this node.
    switch (own.back()) {
      case IsometricDirection::LeftUp:
        d.rightDown = true;
        break;
      case IsometricDirection::RightUp:
        d.leftDown = true;
        break;
      case IsometricDirection::LeftDown:
        d.rightUp = true;
        break;
      case IsometricDirection::RightDown:
        d.leftUp = true;
        break;
    }
  }
  // Rows name only their parent, so children are found by scanning all of the character's nodes.
  for (const auto& child : allNodeIds_) {
    const auto parent = getParentId(child);
    if (parent.isNone() || parent.get() != id) continue;
    const auto& road = getLineToParentFrom(child);
    if (!road.empty()) {
      switch (road.front()) {
        case IsometricDirection::LeftUp:
          d.leftUp = true;
          break;
        case IsometricDirection::RightUp:
          d.rightUp = true;
          break;
        case IsometricDirection::LeftDown:
          d.leftDown = true;
          break;
        case IsometricDirection::RightDown:
          d.rightDown = true;
          break;
      }
    }
    // With all four sides set, further children cannot change the result.
    if (d.leftUp && d.leftDown && d.rightUp && d.rightDown) break;
  }
  return connectedDirectionsCache_.emplace(id.value, d).first->second;
}

const std::map<lang::Int, std::shared_ptr<const FloorTileData>>& ManaBoardNodeLocationProvider::getTileData() {
  if (!floorTiles_) {
    // Filled aside and moved in only when every board has succeeded, so a failure leaves
    // floorTiles_ unset and the next call starts again.
    std::map<lang::Int, std::shared_ptr<const FloorTileData>> grids;
    for (const auto& board : character_->getManaBoardIndexes()) grids[board.value] = initializeTiles(board, true);
    floorTiles_ = std::move(grids);
  }
  return *floorTiles_;
}

std::shared_ptr<const FloorTileData> ManaBoardNodeLocationProvider::initializeTiles(ManaBoardIndex board,
                                                                                  bool markSecondCell) {
  std::vector<ManaNodeCompositeId> nodes;
  for (const auto& id : allNodeIds_)
    if (ManaNodeMultipliedIdTools::boardIndexOf(id) == board) nodes.push_back(id);
  // Starting from 0 keeps board cell (0, 0) inside the box even when all nodes lie to one side of
  // it.
  lang::Int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& id : nodes) {
    const auto& row = getBoardValues(id);
    minX = std::min(minX, row.x);
    maxX = std::max(maxX, row.x);
    minY = std::min(minY, row.y);
    maxY = std::max(maxY, row.y);
  }
  // In 64 bits: the coordinates come from master rows and may lie anywhere
  // in 32 bits. Each side then reaches 2^32 + 3, so their product could
  // overflow even 64 bits: the limit is divided by the height instead (both
  // sides are at least 4).
  const std::int64_t width64 = std::int64_t{maxX} - minX + 4;
  const std::int64_t height64 = std::int64_t{maxY} - minY + 4;
  if (width64 > kMaxGridCells / height64) {
    throw error::ClientError(kGridTooLargeCode, "mana board " + lang::intToText(board.value) + " of " +
                                                    lang::intToText(width64) + " x " + lang::intToText(height64) +
                                                    " cells is larger than the limit of " +
                                                    lang::intToText(kMaxGridCells) + " cells");
  }
  // Narrowing loses nothing: with the other side at least 4, neither side can exceed 262,144 here.
  // The same bound keeps -minX and -minY from overflowing.
  const auto width = static_cast<lang::Int>(width64);
  const auto height = static_cast<lang::Int>(height64);
  std::vector<lang::Int> tiles(static_cast<std::size_t>(width64 * height64), 0);
  const auto mark = [&](lang::Int gx, lang::Int gy) {
    // Each axis is tested by itself, since gx == width would otherwise quietly mark the first cell
    // of the next row.
    common::assert::Assert::assert_(true, gx >= 0 && gx < width && gy >= 0 && gy < height);
    tiles[static_cast<std::size_t>(gx + gy * width)] = 1;
  };
  mark(-minX, -minY);
  if (markSecondCell) mark(-minX + 3, -minY + 3);
  for (const auto& id : nodes) {
    const auto& row = getBoardValues(id);
    lang::Int gx = row.x - minX;
    lang::Int gy = row.y - minY;
    mark(gx, gy);
    // Each step moves one cell along one axis and marks it, so the road becomes floor too. From
    // grid cell (2, 3) the road "qw" marks (3, 3) and then (3, 4).
    for (const auto step : getLineToParentFrom(id)) {
      switch (step) {
        case IsometricDirection::LeftUp:
          ++gx;
          break;
        case IsometricDirection::RightUp:
          ++gy;
          break;
        case IsometricDirection::LeftDown:
          --gy;
          break;
        case IsometricDirection::RightDown:
          --gx;
          break;
      }
      mark(gx, gy);
    }
  }
  // Passing minX and minY as offsets lets grid cells be turned back into board cells. The finished
  // grid is larger than the one sized here: width 11 with offset -2 becomes width 29 with offset
  // -11.
  return std::make_shared<const FloorTileData>(std::move(tiles), width, height, minX, minY);
}

}  // namespace vavuzav::common::data::ability::mana
