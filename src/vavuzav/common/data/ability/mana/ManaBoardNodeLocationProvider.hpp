#pragma once
// Where the nodes of one owned character's boards stand: each node's cell
// and its parent's, its road as isometric steps, which of its four sides
// carry a road, and one floor grid per board. Roads, sides and grids are
// worked out once and kept; they depend on master data alone.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/FloorTileData.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/common/geom/IsometricDirection.hpp"

namespace vavuzav::common::data::ability::mana {

struct ConnectedDirections {
  bool leftUp = false;
  bool leftDown = false;
  bool rightUp = false;
  bool rightDown = false;
  bool operator==(const ConnectedDirections&) const = default;
};

class ManaBoardNodeLocationProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.mana.ManaBoardNodeLocationProvider";

  ManaBoardNodeLocationProvider(std::shared_ptr<const GeneralCharacterForManaNode> character,
                                std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // q LeftUp, w RightUp, a LeftDown, s RightDown; any other letter is
  // ClientError 7001.
  static std::vector<geom::IsometricDirection> roadCharsToDirections(std::string_view road);
  const ManaBoardValues& getBoardValues(ManaNodeCompositeId id) const;
  lang::Int getX(ManaNodeCompositeId id) const { return getBoardValues(id).x; }
  lang::Int getY(ManaNodeCompositeId id) const { return getBoardValues(id).y; }
  lang::Option<ManaNodeCompositeId> getParentId(ManaNodeCompositeId id) const { return getBoardValues(id).parent; }
  lang::Option<lang::Int> getParentX(ManaNodeCompositeId id) const;
  lang::Option<lang::Int> getParentY(ManaNodeCompositeId id) const;
  const std::vector<geom::IsometricDirection>& getLineToParentFrom(ManaNodeCompositeId id);
  // The side its own road arrives from, and the sides its children's roads
  // leave by. A node without a road has no side of its own.
  const ConnectedDirections& getConnectedDirections(ManaNodeCompositeId id);
  // The most cells a board's grid may have; master rows with coordinates far
  // apart would otherwise make the grid as large as they say.
  static constexpr std::int64_t kMaxGridCells = std::int64_t{1} << 20;
  static constexpr lang::Int kGridTooLargeCode = 7002;

  // Every board's grid, all made on the first call. A road that leaves a
  // grid is the assertion error (10000), a grid of more than kMaxGridCells
  // cells ClientError kGridTooLargeCode; nothing is kept.
  const std::map<lang::Int, std::shared_ptr<const FloorTileData>>& getTileData();
  std::shared_ptr<const FloorTileData> initializeTiles(ManaBoardIndex board, bool markSecondCell);
  static bool idEquals(ManaNodeCompositeId a, ManaNodeCompositeId b) { return a == b; }

 private:
  std::shared_ptr<const GeneralCharacterForManaNode> character_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::vector<ManaNodeCompositeId> allNodeIds_;
  ManaBoardCharacterPart boardValueMap_;
  std::map<lang::Int, std::vector<geom::IsometricDirection>> lineToParentCache_;
  std::map<lang::Int, ConnectedDirections> connectedDirectionsCache_;
  std::optional<std::map<lang::Int, std::shared_ptr<const FloorTileData>>> floorTiles_;
};

}  // namespace vavuzav::common::data::ability::mana
