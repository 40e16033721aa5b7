// Layouts whose nested graphics show themselves again are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/GraphicsNesting.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"

namespace velmiro::animation::parts {
namespace {

using namespace velmiro::animation::parts::testing;

// A layout's g where graphic k shows the graphics nests[k], each over its 2
// frames.
std::string check(const std::vector<std::vector<lang::Int>>& nests) {
  std::vector<std::string> records;
  for (const auto& shown : nests) {
    std::vector<std::string> segments;
    for (const lang::Int id : shown) {
      segments.push_back(segment(s(0, PartStateKind::Graphics), id, {key(t(2), m(0), r(0, GraphicsLoopKind::LOOP))}));
    }
    records.push_back(graphic(segments, 2));
  }
  // Each source is given the whole list, so a graphic may name one whose source is made later, as
  // g[0] naming g[1].
  const ValueTree g = parse(list(records));
  const MatrixTable matrices{MatrixHashTable::get(4096, 0, 0, 4096, 0, 0)};
  const CustomTweenTable tweens;
  std::vector<std::unique_ptr<GraphicsSource>> sources;
  // The pointers stay good while the sources vector grows, because growth moves the owning
  // unique_ptrs and not the graphics they own.
  std::vector<const GraphicsSource*> pointers;
  const LayoutWhere gAt = LayoutWhere::root("test/nest.parts", "g");
  for (std::size_t k = 0; k < nests.size(); ++k) {
    const LayoutWhere at = gAt.element(static_cast<std::int64_t>(k));
    const ValueTree& record = g.asArray()[k];
    sources.push_back(std::make_unique<GraphicsSource>(*record.member("s"), 2, matrices, tweens, g, at));
    pointers.push_back(sources.back().get());
  }
  try {
    GraphicsNesting::refuseCycles("test/nest.parts", pointers);
  } catch (const lang::TextError& e) {
    // The text is handed back for the caller to compare; an empty string means the layout was
    // accepted.
    return e.text();
  }
  return "";
}

// The reported path starts at the cycle and not where the search may have entered it: in the first
// case g[0] leads to g[1] but is not on the loop, so it is not named.
TEST(GraphicsNesting, RefusesAGraphicThatShowsItselfAgain) {
  EXPECT_EQ(check({{1}, {2}, {1}}),
            "test/nest.parts: g[1]: the graphic shows itself through its nested graphics: g[1] > g[2] > g[1]");
  EXPECT_EQ(check({{}, {1}}),
            "test/nest.parts: g[1]: the graphic shows itself through its nested graphics: g[1] > g[1]");
  EXPECT_EQ(check({{1, 2}, {0}, {}}),
            "test/nest.parts: g[0]: the graphic shows itself through its nested graphics: g[0] > g[1] > g[0]");
}

// Meeting a graphic twice is no cycle unless it is met below itself. In the first case g[2] is
// shown twice by g[0] and once by g[1]; in the second the order is g[0] > g[3] > g[2] > g[1], so a
// lower index may come later.
TEST(GraphicsNesting, AcceptsSharedNestingWithoutACycle) {
  EXPECT_EQ(check({{1, 2, 2}, {2}, {}}), "");
  EXPECT_EQ(check({{3}, {}, {1, 1}, {2, 1}}), "");
  EXPECT_EQ(check({}), "");
}

}  // namespace
}  // namespace velmiro::animation::parts
