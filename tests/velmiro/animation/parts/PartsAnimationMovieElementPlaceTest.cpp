// The places of nested movie clip occurrences.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "velmiro/animation/parts/PartsAnimationMovieElementPlace.hpp"

namespace velmiro::animation::parts {
namespace {

using Place = PartsAnimationMovieElementPlace;

// Pins exact values, so a change to the step arithmetic shows up even if places stay distinct.
// Comparing doubles with EXPECT_EQ is sound here: whole numbers below 2^53 are held exactly.
TEST(PartsAnimationMovieElementPlace, Steps) {
  struct Case {
    double place;
    lang::Int index;
    double expected;
  };
  const Case cases[] = {
      {Place::_new(), 1, 1336888056709408.0},
      {Place::_new(), 2, 1336888056864568.0},
  };
  for (const Case& c : cases) EXPECT_EQ(Place::next(c.place, c.index), c.expected) << c.index;
  EXPECT_EQ(Place::_new(), 172505283306277.0);
}

TEST(PartsAnimationMovieElementPlace, PlacesStayBelowTwoToThe51AndApart) {
  const double limit = std::ldexp(1.0, 51);
  double place = Place::_new();
  for (lang::Int depth = 0; depth < 200; ++depth) {
    // Siblings below one parent differ.
    std::set<double> seen;
    for (lang::Int index = 0; index < 50; ++index) {
      const double p = Place::next(place, index);
      EXPECT_LT(p, limit);
      EXPECT_GE(p, 0.0);
      EXPECT_EQ(p, std::floor(p));
      seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 50u);
    // Goes down through indices 1 to 7 in turn: depth 0 takes 1, depth 6 takes 7, depth 7 takes 1
    // again.
    place = Place::next(place, depth % 7 + 1);
  }
  // The same path gives the same place.
  EXPECT_EQ(Place::next(Place::next(Place::_new(), 3), 4), Place::next(Place::next(Place::_new(), 3), 4));
}

}  // namespace
}  // namespace velmiro::animation::parts
