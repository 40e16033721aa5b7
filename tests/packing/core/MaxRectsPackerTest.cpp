// The packer's placements, orders and ties, worked out by hand from the
// algorithm: a changed tie rule or list order moves a rectangle here.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "packing/core/MaxRectsPacker.hpp"
#include "packing/core/PendingRectangle.hpp"
#include "packing/core/Rectangle.hpp"
#include "packing/core/RotatableRectangle.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using packing::core::MaxRectsPacker;
using packing::core::PendingRectangle;
using packing::core::Rectangle;
using packing::core::RotatableRectangle;

RotatableRectangle placed(const MaxRectsPacker& p, const std::string& name) {
  const auto* r = p.getPackedRectangle(name);
  EXPECT_NE(r, nullptr) << name;
  return r ? *r : RotatableRectangle{};
}

TEST(MaxRectsPacker, WorkedExamplePacksLargestFirstAndTurnsWideRequests) {
  MaxRectsPacker p(64, 64, 1);
  p.addRectangle("a", 30, 10);
  p.addRectangle("b", 20, 20);
  p.addRectangle("c", 10, 30);
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 21, 51));
  EXPECT_EQ(placed(p, "b"), RotatableRectangle(0, 0, 20, 20, false));
  EXPECT_EQ(placed(p, "c"), RotatableRectangle(0, 21, 10, 30, false));
  EXPECT_EQ(placed(p, "a"), RotatableRectangle(11, 21, 10, 30, true));
  EXPECT_EQ(placed(p, "a").actualWidth(), 30);
  EXPECT_EQ(placed(p, "a").actualHeight(), 10);
  EXPECT_TRUE(p.pendingRectangles().empty());
}

TEST(MaxRectsPacker, FreeListAfterOnePlacement) {
  // The bands above and left do not exist; below then right, appended.
  MaxRectsPacker p(64, 64, 1);
  p.addRectangle("b", 20, 20);
  p.pack();
  const std::vector<Rectangle> expected{{0, 21, 64, 43}, {21, 0, 43, 64}};
  EXPECT_EQ(p.freeRectangles(), expected);
}

TEST(MaxRectsPacker, RequestsThatDoNotFit) {
  struct Case {
    const char* what;
    std::int32_t binW, binH, w, h;
  };
  const Case cases[] = {
      // Turned to 100 × 512, never tried upright.
      {"other orientation not tried", 1024, 256, 512, 100},
      {"shorter side equals bin width", 64, 64, 64, 10},
      {"longer side equals bin height", 64, 64, 10, 64},
      {"empty bin", 0, 0, 1, 1},
      {"empty bin, zero size", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    MaxRectsPacker p(c.binW, c.binH, 1);
    p.addRectangle("x", c.w, c.h);
    try {
      p.pack();
      ADD_FAILURE() << c.what;
    } catch (const lang::TextError& e) {
      EXPECT_EQ(e.text(), MaxRectsPacker::kSizeExceeded) << c.what;
    }
    EXPECT_EQ(p.getPackedRectangle("x"), nullptr) << c.what;
  }
  // One pixel less fits.
  MaxRectsPacker fits(64, 64, 1);
  fits.addRectangle("x", 63, 10);
  EXPECT_EQ(fits.pack(), Rectangle(0, 0, 10, 63));
}

TEST(MaxRectsPacker, FailureDropsTheRequestAndKeepsTheRestPending) {
  MaxRectsPacker p(32, 32, 1);
  p.addRectangle("small", 4, 4);
  p.addRectangle("huge", 40, 40);
  p.addRectangle("mid", 8, 8);
  EXPECT_THROW(p.pack(), lang::TextError);
  // "huge" went first and failed; the others wait for the next pack.
  EXPECT_EQ(p.getPackedRectangle("huge"), nullptr);
  ASSERT_EQ(p.pendingRectangles().size(), 2u);
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 8, 13));
  EXPECT_EQ(placed(p, "mid"), RotatableRectangle(0, 0, 8, 8, false));
  EXPECT_EQ(placed(p, "small"), RotatableRectangle(0, 9, 4, 4, false));
}

TEST(MaxRectsPacker, EqualAreasGoByDescendingNameAndRepeatedNamesTakeSpaceTwice) {
  MaxRectsPacker p(100, 100, 0);
  p.addRectangle("a", 10, 10);
  p.addRectangle("c", 10, 10);
  p.addRectangle("b", 10, 10);
  p.pack();
  EXPECT_EQ(placed(p, "c"), RotatableRectangle(0, 0, 10, 10, false));
  // Both 10 + 0 fits score 90 left in (0, 10, 100, 90) and (10, 0, 90, 100);
  // the earlier in the list wins.
  EXPECT_EQ(placed(p, "b"), RotatableRectangle(0, 10, 10, 10, false));
  EXPECT_EQ(placed(p, "a"), RotatableRectangle(0, 20, 10, 10, false));

  MaxRectsPacker twice(100, 100, 0);
  twice.addRectangle("x", 10, 20);
  twice.addRectangle("x", 10, 20);
  EXPECT_EQ(twice.pack(), Rectangle(0, 0, 10, 40));
  EXPECT_EQ(twice.getPackedNames(), std::vector<std::string>{"x"});
  EXPECT_EQ(placed(twice, "x"), RotatableRectangle(0, 20, 10, 20, false));
}

TEST(MaxRectsPacker, PackingAccumulates) {
  MaxRectsPacker p(64, 64, 1);
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 0, 0));
  p.addRectangle("b", 20, 20);
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 20, 20));
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 20, 20));
  p.addRectangle("c", 10, 30);
  EXPECT_EQ(p.pack(), Rectangle(0, 0, 20, 51));
  EXPECT_EQ(placed(p, "b"), RotatableRectangle(0, 0, 20, 20, false));
}

TEST(MaxRectsPacker, SplitAddsTheBandsInOrder) {
  std::vector<Rectangle> parts;
  EXPECT_FALSE(MaxRectsPacker::splitRectangle({0, 0, 10, 10}, {10, 0, 5, 5}, parts));
  EXPECT_FALSE(MaxRectsPacker::splitRectangle({0, 0, 10, 10}, {0, 10, 5, 5}, parts));
  EXPECT_TRUE(parts.empty());
  EXPECT_TRUE(MaxRectsPacker::splitRectangle({0, 0, 10, 10}, {2, 3, 4, 5}, parts));
  const std::vector<Rectangle> expected{{0, 0, 10, 3}, {0, 8, 10, 2}, {0, 0, 2, 10}, {6, 0, 4, 10}};
  EXPECT_EQ(parts, expected);
  // Near the 32-bit limit the edges are still compared exactly.
  parts.clear();
  const std::int32_t big = std::numeric_limits<std::int32_t>::max();
  EXPECT_TRUE(MaxRectsPacker::splitRectangle({0, 0, big, 10}, {big - 5, 0, 4, 10}, parts));
  const std::vector<Rectangle> bands{{0, 0, big - 5, 10}, {big - 1, 0, 1, 10}};
  EXPECT_EQ(parts, bands);
}

TEST(MaxRectsPacker, EqualScoresTakeTheEarlierFreeRectangleAndNewPartsGoLast) {
  MaxRectsPacker p(10, 10, 0);
  p.addRectangle("b", 4, 10);
  p.addRectangle("a", 4, 4);
  p.pack();
  // b at (0, 0) leaves (4, 0, 6, 10); a at (4, 0) splits it into the band
  // below and the band right, in that order.
  const std::vector<Rectangle> afterA{{4, 4, 6, 6}, {8, 0, 2, 10}};
  EXPECT_EQ(p.freeRectangles(), afterA);
  // c (2 × 6) scores 0 in both; the first wins. Its only band, (6, 4, 4, 6),
  // goes after the untouched (8, 0, 2, 10).
  p.addRectangle("c", 2, 6);
  p.pack();
  EXPECT_EQ(placed(p, "c"), RotatableRectangle(4, 4, 2, 6, false));
  const std::vector<Rectangle> afterC{{8, 0, 2, 10}, {6, 4, 4, 6}};
  EXPECT_EQ(p.freeRectangles(), afterC);
}

TEST(MaxRectsPacker, BandsInsideOthersArePruned) {
  MaxRectsPacker p(10, 10, 0);
  p.addRectangle("a", 4, 4);
  p.addRectangle("b", 4, 6);
  p.pack();
  // b (area 24) at (0, 0) leaves (0, 6, 10, 4) and (4, 0, 6, 10). a (4 × 4)
  // scores 0 in the first and 2 in the second: at (0, 6). The first splits
  // into (4, 6, 6, 4), which lies inside the untouched (4, 0, 6, 10).
  EXPECT_EQ(placed(p, "a"), RotatableRectangle(0, 6, 4, 4, false));
  const std::vector<Rectangle> expected{{4, 0, 6, 10}};
  EXPECT_EQ(p.freeRectangles(), expected);
}

TEST(MaxRectsPacker, CompareAreaAndTextForms) {
  EXPECT_EQ(PendingRectangle::compareArea({"a", 3, 4}, {"b", 2, 5}), 2);
  EXPECT_EQ(PendingRectangle::compareArea({"a", 2, 5}, {"b", 5, 2}), -1);
  EXPECT_EQ(PendingRectangle::compareArea({"b", 2, 5}, {"a", 5, 2}), 1);
  EXPECT_EQ(PendingRectangle::compareArea({"a", 2, 5}, {"a", 5, 2}), 0);
  // By 16-bit code units: U+FF5E sorts above a supplementary character.
  EXPECT_GT(PendingRectangle::compareArea({"\uFF5E", 1, 1}, {"\U0001F600", 1, 1}), 0);
  EXPECT_EQ(Rectangle(1, -2, 3, 4).toString(), "[Rectangle(1, -2, 3, 4)]");
  EXPECT_EQ(RotatableRectangle(1, 2, 3, 4, true).toString(), "[RotatableRectangle(1, 2, 3, 4, true)]");
  EXPECT_EQ(RotatableRectangle(1, 2, 3, 4, false).toString(), "[RotatableRectangle(1, 2, 3, 4, false)]");
}

TEST(MaxRectsPacker, NegativeSizesAreRefused) {
  MaxRectsPacker p(64, 64, 1);
  EXPECT_THROW(p.addRectangle("w", -1, 5), vavuzav::error::ClientError);
  EXPECT_THROW(p.addRectangle("h", 5, -1), vavuzav::error::ClientError);
  EXPECT_TRUE(p.pendingRectangles().empty());
}

// Every placement of 200 seeded requests (sizes 8 to 256) in a 4,096 bin,
// digested: the benchmark prints the same digest, so a faster packer that
// moved any rectangle shows up here.
TEST(MaxRectsPacker, PlacementsOfSeededRequestsArePinned) {
  std::uint32_t s = 0x2545F491u;
  const auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return 8 + static_cast<std::int32_t>((s >> 8) % 249u);
  };
  MaxRectsPacker p(4096, 4096, 1);
  for (int i = 0; i < 200; ++i) {
    const std::int32_t w = next();
    const std::int32_t h = next();
    p.addRectangle("img_" + std::to_string(i), w, h);
  }
  p.pack();
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  for (const auto& name : p.getPackedNames()) {
    const auto r = placed(p, name);
    for (char c : name) mix(static_cast<unsigned char>(c));
    mix(static_cast<std::uint32_t>(r.x));
    mix(static_cast<std::uint32_t>(r.y));
    mix(static_cast<std::uint32_t>(r.width));
    mix(static_cast<std::uint32_t>(r.height));
    mix(r.rotated ? 1 : 0);
  }
  EXPECT_EQ(p.getPackedNames().size(), 200u);
  EXPECT_EQ(h, 0x2d8996fce571b7a4ull);
}

}  // namespace
