// Board layout: roads as isometric steps, the sides of a node that carry a
// road, and the floor grids with their golden cell counts.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <limits>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardNodeLocationProvider.hpp"
#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"

namespace {

using namespace vavuzav::common::data::ability::mana;
using vavuzav::common::geom::IsometricDirection;
using vavuzav::error::ClientError;
using vztest::heroNode;

// Cells of depth 0 to 4.
std::array<int, 5> depthCounts(const FloorTileData& grid) {
  std::array<int, 5> n{};
  // A depth outside 0 to 4 makes at() throw instead of being counted in a wrong place.
  for (const auto v : grid.tiles) ++n.at(static_cast<std::size_t>(v));
  return n;
}

// A hero with the given node rows and the assets that hold them. The provider under test takes
// both, so they are kept as shared pointers that tests can pass on.
struct Board {
  explicit Board(std::vector<vztest::HeroNodeRow> rows, std::vector<ManaBoardIndex> boards = {{1}}) {
    assets = std::make_shared<vztest::AbilityAssets>();
    vztest::putHeroBoards(*assets, rows);
    hero = std::make_shared<vztest::Hero>(assets);
    for (const auto& r : rows) hero->nodeIds.push_back(heroNode(r.board, r.node));
    // The list of boards is separate from the rows, so a board can be owned without having a
    // single node.
    hero->boards = std::move(boards);
  }
  std::shared_ptr<vztest::AbilityAssets> assets;
  std::shared_ptr<vztest::Hero> hero;
};

// Builds a row for an Episode node, so that a layout test only has to state position, parent and
// road.
vztest::HeroNodeRow place(lang::Int board, lang::Int node, lang::Int x, lang::Int y,
                          lang::Option<ManaNodeCompositeId> parent, std::string road) {
  return {board, node, ManaNodeKind::Episode{}, x, y, parent, std::move(road), 1};
}

TEST(ManaBoardNodeLocationProvider, ReadsRoadLetters) {
  // Each letter is one step and the order of the letters is kept: q is LeftUp, w RightUp, a
  // LeftDown and s RightDown.
  EXPECT_EQ(ManaBoardNodeLocationProvider::roadCharsToDirections("qwas"),
            (std::vector<IsometricDirection>{IsometricDirection::LeftUp, IsometricDirection::RightUp,
                                             IsometricDirection::LeftDown, IsometricDirection::RightDown}));
  EXPECT_TRUE(ManaBoardNodeLocationProvider::roadCharsToDirections("").empty());
  // The first letter is valid, so the error has to come from the second one, and its text ends
  // with that letter.
  auto e = vztest::raised<ClientError>([] { ManaBoardNodeLocationProvider::roadCharsToDirections("qx"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7001);
  EXPECT_EQ(e->messageText(), "含路径中无法使用的字符:x");
}

TEST(ManaBoardNodeLocationProvider, FindsTheSidesThatCarryRoads) {
  // B (2, 2) hangs from A (2, 0).
  Board b({place(1, 1, 2, 0, lang::None, "ss"), place(1, 2, 2, 2, lang::Some(heroNode(1, 1)), "aa")});
  ManaBoardNodeLocationProvider p(b.hero, b.assets);
  // A has two connected sides because its own road and the road of its child B both touch it. B
  // has no child, so only its own road counts.
  EXPECT_EQ(p.getConnectedDirections(heroNode(1, 1)), (ConnectedDirections{true, true, false, false}));
  EXPECT_EQ(p.getConnectedDirections(heroNode(1, 2)), (ConnectedDirections{false, false, true, false}));
  EXPECT_EQ(p.getParentX(heroNode(1, 2)), lang::Some(2));
  EXPECT_EQ(p.getParentY(heroNode(1, 2)), lang::Some(0));
  EXPECT_TRUE(p.getParentX(heroNode(1, 1)).isNone());
  // Both calls must give the same address: the line is kept after the first request, not built
  // again.
  EXPECT_EQ(&p.getLineToParentFrom(heroNode(1, 2)), &p.getLineToParentFrom(heroNode(1, 2)));
}

TEST(FloorTileData, ShapesAnEmptyBoardIntoTheGoldenGrid) {
  // Board 2 has no nodes.
  Board b({place(1, 1, 2, 0, lang::None, "ss")}, {{1}, {2}});
  ManaBoardNodeLocationProvider p(b.hero, b.assets);
  const auto& grids = p.getTileData();
  ASSERT_EQ(grids.size(), 2u);
  const FloorTileData& g = *grids.at(2);
  EXPECT_EQ(g.width, 22);
  EXPECT_EQ(g.height, 22);
  // The offset of -9 puts the board's origin in column 9 and row 9 of the grid.
  EXPECT_EQ(g.offsetX, -9);
  EXPECT_EQ(g.offsetY, -9);
  // The floor is two squares of 7 x 7 cells, centred on (9, 9) and (12, 12) of the grid, which
  // overlap in 4 x 4 cells: 49 + 49 - 16 = 82. The five counts add up to 22 x 22 = 484.
  EXPECT_EQ(depthCounts(g), (std::array<int, 5>{246, 82, 44, 52, 60}));
  EXPECT_EQ(&p.getTileData(), &grids);  // made once
  // The shape itself: the floor grown from the origin and the cell (3, 3),
  // three rings around it, row 0 first.
  EXPECT_EQ(g.toText(),
            "......................\n"
            "......................\n"
            "......................\n"
            "...4444444444444......\n"
            "...4333333333334......\n"
            "...4322222222234......\n"
            "...432#######234444...\n"
            "...432#######233334...\n"
            "...432#######222234...\n"
            "...432##########234...\n"
            "...432##########234...\n"
            "...432##########234...\n"
            "...432##########234...\n"
            "...432222#######234...\n"
            "...433332#######234...\n"
            "...444432#######234...\n"
            "......4322222222234...\n"
            "......4333333333334...\n"
            "......4444444444444...\n"
            "......................\n"
            "......................\n"
            "......................\n");
  std::cout << "empty board:\n" << g.toText();
}

TEST(FloorTileData, ShapesABoardWithOneNodeAndItsRoad) {
  Board b({place(1, 1, 2, 0, lang::None, "ss")});
  ManaBoardNodeLocationProvider p(b.hero, b.assets);
  const auto first = p.initializeTiles({1}, true);
  // The margin adds 9 cells on each side: 6 + 18 = 24 wide and 4 + 18 = 22 high.
  EXPECT_EQ(first->width, 24);  // 6 x 4 before the margin
  EXPECT_EQ(first->height, 22);
  EXPECT_EQ(first->offsetX, -9);
  const auto counts = depthCounts(*first);
  // The node at (2, 0) widens the three top floor rows from 7 to 9 cells, so the floor has 82 + 6
  // = 88 cells. The rings keep the sizes they have on an empty board. The count of empty cells is
  // left out of the comparison.
  EXPECT_EQ((std::array<int, 4>{counts[1], counts[2], counts[3], counts[4]}), (std::array<int, 4>{88, 44, 52, 60}));
  std::cout << "one node at (2, 0):\n" << first->toText();

  // The grid's border stays empty; depths select their own cells only.
  for (lang::Int i = 0; i < first->get_length(); ++i) {
    const lang::Int x = first->getXByIndex(i), y = first->getYByIndex(i);
    if (x == 0 || y == 0 || x == first->width - 1 || y == first->height - 1) {
      EXPECT_EQ(first->getByIndex(i), 0);
    }
  }
  // The result is a mask over the whole grid, with 1 for a cell of exactly the asked depth and 0
  // elsewhere, so it shares its indices with the grid.
  const auto floor = first->extractTilesByDepth(1);
  for (lang::Int i = 0; i < first->get_length(); ++i) {
    EXPECT_EQ(floor[static_cast<std::size_t>(i)], first->getByIndex(i) == 1 ? 1 : 0);
  }
  // A depth that no cell has gives zeros, not an error.
  for (const auto v : first->extractTilesByDepth(5)) EXPECT_EQ(v, 0);
  // Cells are stored row by row. With a width of 24 the index is 71, the last cell of the third
  // row: y is 2 and x is 23.
  EXPECT_EQ(first->getYByIndex(first->width * 3 - 1), 2);
  EXPECT_EQ(first->getXByIndex(first->width * 3 - 1), first->width - 1);
}

TEST(FloorTileData, RefusesARoadThatLeavesTheGridAndAnUnknownLetter) {
  Board out({place(1, 1, 0, 0, lang::None, "ssss")});
  ManaBoardNodeLocationProvider p(out.hero, out.assets);
  // Making the provider does not raise; the road is only walked once the tiles are asked for.
  auto e = vztest::raised<ClientError>([&] { p.getTileData(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 10000);
  Board bad({place(1, 1, 0, 0, lang::None, "z")});
  ManaBoardNodeLocationProvider q(bad.hero, bad.assets);
  e = vztest::raised<ClientError>([&] { q.getTileData(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7001);
  // The same provider raises again here: the failed grid leaves nothing behind that would let the
  // bad letter pass, and the sides of a node are read from the same letters.
  e = vztest::raised<ClientError>([&] { q.getConnectedDirections(heroNode(1, 1)); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7001);
}

// Coordinates far apart would make the grid as large as they say (and its
// width times height wrap in 32 bits): such a board is refused whole.
TEST(FloorTileData, RefusesABoardLargerThanTheLimit) {
  // From the smallest to the largest 32-bit coordinate there are 2^32 columns, a number that wraps
  // to 0. A size computed in 32 bits would therefore look small enough.
  const lang::Int most = std::numeric_limits<lang::Int>::max();
  const lang::Int least = std::numeric_limits<lang::Int>::min();
  struct Case {
    const char* what;
    std::vector<vztest::HeroNodeRow> rows;
    bool refused;
  };
  // The two square cases differ by one cell on each axis, 1020 against 1021, so they fix the limit
  // from both sides.
  const std::vector<Case> cases{
      {"a wide row", {place(1, 1, 0, 0, lang::None, ""), place(1, 2, 1 << 20, 0, lang::None, "")}, true},
      {"a square past the limit", {place(1, 1, 1021, 1021, lang::None, "")}, true},
      {"the extremes of 32 bits", {place(1, 1, most, most, lang::None, ""), place(1, 2, least, least, lang::None, "")},
       true},
      {"a square at the limit", {place(1, 1, 1020, 1020, lang::None, "")}, false},
  };
  for (const auto& c : cases) {
    Board b(c.rows);
    ManaBoardNodeLocationProvider p(b.hero, b.assets);
    const auto e = vztest::raised<ClientError>([&] { p.getTileData(); });
    if (!c.refused) {
      EXPECT_FALSE(e) << c.what;
      // An accepted board raises nothing, so there is no code left to compare.
      continue;
    }
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e->code(), ManaBoardNodeLocationProvider::kGridTooLargeCode) << c.what;
  }
}

TEST(FloorTileData, KeepsEachBoardOfTheCharacterApart) {
  auto rows = vztest::heroNodeRows();
  Board b(rows, {{1}, {2}});
  ManaBoardNodeLocationProvider p(b.hero, b.assets);
  const auto& grids = p.getTileData();
  ASSERT_EQ(grids.size(), 2u);
  // The grids are keyed by board index, and each must have some floor of its own. The exact shapes
  // are only printed.
  for (const auto& [board, grid] : grids) {
    std::cout << "board " << board << " of the hero:\n" << grid->toText();
    EXPECT_EQ(grid->offsetX, -9);
    EXPECT_GT(depthCounts(*grid)[1], 0);
  }
}

}  // namespace
